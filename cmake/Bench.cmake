# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The bare window that the whole-program benchmarks in bench/ compare the game against.
# It links Qt Widgets alone, so its start-up and memory are those of the smallest Qt program
# with a window of the game's size. tools/bench.sh builds it with the benchmarks.
add_executable(bare_window bench/bare_window.cpp bench/FirstPaintReporter.h)
target_link_libraries(bare_window PRIVATE Qt6::Widgets mirelo_warnings)
set_target_properties(bare_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
