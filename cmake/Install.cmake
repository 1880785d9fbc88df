# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Install rules: cmake --install <build> --prefix <dir>   (debian/rules does the same)
#
#   <prefix>/games/mirelo                 the program and mirelo-words, in games/ for the
#   <prefix>/games/mirelo-words           prefix /usr, where Debian keeps games; in bin/ for
#                                         any other prefix
#   <prefix>/share/games/mirelo/          the word list, the options and the music the game
#                                         ships with (WordData.dat, Settings.dat, Song1.mid)
#   <prefix>/lib/games/mirelo/libmirelo-sound.so  the sound, which the program loads once
#                                         its window is up
#   <prefix>/share/applications/          the desktop entry
#   <prefix>/share/icons/hicolor/         the icon, 32x32, 128x128, 256x256 and scalable
#   <prefix>/share/metainfo/              the AppStream description
#   <prefix>/share/man/man6/              the manual pages of both programs
#
# An installed game never writes below its prefix, whoever runs it: every player, root
# included, has their own words, options and records in ~/.local/share/Mirelo/, filled from
# the shipped files at the first start. The program knows it is installed by this layout
# (app/ProgramFolder.h), so the folders here and in the program go together. A copy in a
# folder of its own (the build folder) keeps its files beside the program instead.

set(mirelo_app_id io.github.mirelo.Mirelo)

# The programs go where the prefix keeps them: bin/, or games/ in /usr. The prefix is only
# known at install time (cmake --install --prefix), hence the choice there. Both are one
# folder below the prefix, as the program's way to its data has it.
install(CODE "
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    set(mirelo_program_dir \"\${CMAKE_INSTALL_PREFIX}/games\")
  else()
    set(mirelo_program_dir \"\${CMAKE_INSTALL_PREFIX}/bin\")
  endif()
  file(INSTALL \"$<TARGET_FILE:mirelo>\" \"$<TARGET_FILE:mirelo-words>\"
       DESTINATION \"\${mirelo_program_dir}\" TYPE EXECUTABLE)
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program mirelo mirelo-words)
      execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${mirelo_program_dir}/\${program}\")
    endforeach()
  endif()
")
install(TARGETS mirelo_sound_module LIBRARY DESTINATION ${mirelo_install_module_dir})

install(FILES ${CMAKE_BINARY_DIR}/default-data/WordData.dat
              ${CMAKE_SOURCE_DIR}/assets/data/Settings.dat
              ${CMAKE_SOURCE_DIR}/assets/music/Song1.mid
        DESTINATION ${mirelo_install_data_dir})

# The desktop entry names the program by its full installed path, so that the game starts
# from the menu also where that folder is not on the desktop session's PATH (~/.local/bin
# often is not).
install(CODE "
  file(READ \"${CMAKE_SOURCE_DIR}/assets/install/${mirelo_app_id}.desktop\" entry)
  string(REPLACE \"Exec=mirelo\" \"Exec=\${mirelo_program_dir}/mirelo\" entry \"\${entry}\")
  set(target \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${mirelo_app_id}.desktop\")
  message(STATUS \"Installing: \${target}\")
  file(WRITE \"\${target}\" \"\${entry}\")
")

install(FILES ${CMAKE_SOURCE_DIR}/assets/icon/Mirelo.png
        DESTINATION share/icons/hicolor/32x32/apps RENAME ${mirelo_app_id}.png)
install(FILES ${CMAKE_SOURCE_DIR}/assets/icon/Mirelo-128.png
        DESTINATION share/icons/hicolor/128x128/apps RENAME ${mirelo_app_id}.png)
install(FILES ${CMAKE_SOURCE_DIR}/assets/icon/Mirelo-256.png
        DESTINATION share/icons/hicolor/256x256/apps RENAME ${mirelo_app_id}.png)
install(FILES ${CMAKE_SOURCE_DIR}/assets/icon/Mirelo.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME ${mirelo_app_id}.svg)
install(FILES ${CMAKE_SOURCE_DIR}/assets/install/${mirelo_app_id}.metainfo.xml
        DESTINATION share/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/assets/install/mirelo.6
              ${CMAKE_SOURCE_DIR}/assets/install/mirelo-words.6
        DESTINATION share/man/man6)
