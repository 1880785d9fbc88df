# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Reading Qt's headers is most of the compile time of a file of this project. Targets that
# compile with the same flags share one precompiled header, made with the first target of
# their group; the others reuse it.
#
#   mirelo_share_precompiled_headers(<target> <group> <header>...)
function(mirelo_share_precompiled_headers target group)
  get_property(owner GLOBAL PROPERTY mirelo_pch_${group})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY mirelo_pch_${group} ${target})
  endif()
endfunction()

# The game's own code: QtCore alone, and the windows.
set(mirelo_core_headers <QByteArray> <QFile> <QString> <QVector> <algorithm> <array> <cstdint>
    <cstring> <memory>)
set(mirelo_window_headers ${mirelo_core_headers} <QAction> <QApplication> <QKeyEvent> <QLineEdit>
    <QMouseEvent> <QPainter> <QPixmap> <QPointer> <QPushButton> <QTimer> <QWidget> <functional>)
