// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLoggingCategory>

// Why a file the game reads could not be read (a folder, a FIFO or a device in its place, no
// permission, a song too large). The game goes on as with a missing file, which is not
// logged: the records are missing until the first one is made. Switched off with
// QT_LOGGING_RULES="mirelo.data.warning=false".
Q_DECLARE_LOGGING_CATEGORY(lcData)
