# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package: after the build, `cpack -G DEB` in the build folder makes
# mirelo_<version>_<arch>.deb from the install rules with the prefix /usr.
#
# Installed under /usr the program's folder cannot be written by a player, so the game
# keeps every player's words, options and records in their own ~/.local/share/Mirelo/,
# filled from the shipped files at the first start.

set(MIRELO_PACKAGE_MAINTAINER "Mirelo-Team <mirelo@example.org>"
    CACHE STRING "The Maintainer field of the Debian package")

# The Debian changelog and the manual page, compressed as Debian wants them (no name or
# time in the gzip header).
set(mirelo_doc_dir ${CMAKE_BINARY_DIR}/package-doc)
file(MAKE_DIRECTORY ${mirelo_doc_dir})
foreach(name changelog mirelo.6)
  execute_process(
    COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/assets/install/${name}
    OUTPUT_FILE ${mirelo_doc_dir}/${name}.gz
    RESULT_VARIABLE gzip_result)
  if(NOT gzip_result EQUAL 0)
    message(FATAL_ERROR "gzip could not compress assets/install/${name}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${CMAKE_SOURCE_DIR}/assets/install/${name})
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/assets/install/copyright ${mirelo_doc_dir}/changelog.gz
        DESTINATION share/doc/mirelo)
install(FILES ${mirelo_doc_dir}/mirelo.6.gz DESTINATION share/man/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mirelo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "${MIRELO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MIRELO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps, Qt's X11 platform with them (libqt6gui6); the music
# needs the soundfont, the windows the fonts they are drawn with. On a Wayland desktop the game
# runs through XWayland, which GNOME's and KDE's compositors depend on; Qt's Wayland platform
# is for a Wayland desktop without XWayland, or a player who asks for it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The package needs no maintainer scripts. CPack would write a postinst and a postrm that run
# ldconfig for any shared object below /usr/lib, here the program's private sound module,
# which no other program links; and a package with a postrm stays in dpkg's list as removed
# with its configuration ("rc") after `apt remove`. Naming scripts of its own that do not
# exist keeps CPack from writing them (it notes the missing files in its log).
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    "${CMAKE_BINARY_DIR}/no-maintainer-scripts/postinst;${CMAKE_BINARY_DIR}/no-maintainer-scripts/postrm")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "German word game: put scrambled letters in order")
# The long description; CPack puts the summary above it and indents it as Debian wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Mirelo lays a hidden German word of one to ten letters out as scrambled
letter tiles. Carry the tiles into the answer row with the mouse; a right
word scores the seconds left on the countdown. Ten rounds make a game.

Hints and single letters can be bought with points, the ten best scores
go into a high-score table, and a word editor adds words of your own.
Each player's words, options and records are kept in their own folder.")
include(CPack)
