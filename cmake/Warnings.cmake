# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The compiler's warnings on the project's own code. Every target of the project links
# mirelo_warnings; the code it pulls in from Qt and the sound libraries comes through their
# imported targets as system headers and is not checked.
#
# MIRELO_WERROR turns the warnings into errors. .ci/run turns it on, so a change that warns
# does not get in; a player's build leaves it off, so a newer compiler's new warning never
# stops the game from building.
option(MIRELO_WERROR "Treat the warnings on the project's own code as errors" OFF)

add_library(mirelo_warnings INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(mirelo_warnings INTERFACE
    -Wall -Wextra -Wshadow -Wconversion -Wnon-virtual-dtor -Woverloaded-virtual
    # clang's -Wconversion includes the signedness warnings that GCC keeps apart; Qt's
    # containers count in signed sizes, so these stay off for both.
    $<$<CXX_COMPILER_ID:Clang>:-Wno-sign-conversion>
    $<$<BOOL:${MIRELO_WERROR}>:-Werror>)
endif()

# The game's and the word tool's own code (not the tests and benchmarks) also says how every
# 8-bit text is meant: the German texts are UTF-8 in the source (QStringLiteral, or
# QString::fromUtf8), the names are Latin-1 (QLatin1String), the data files Windows-1252
# (Windows1252.h). Qt's implicit conversion from const char* is off, so none slips through
# in an encoding nobody chose.
add_library(mirelo_product INTERFACE)
target_link_libraries(mirelo_product INTERFACE mirelo_warnings)
target_compile_definitions(mirelo_product INTERFACE QT_NO_CAST_FROM_ASCII)
