# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Install rules: cmake --install <build> --prefix <dir>
#
#   <prefix>/lib/mirelo/mirelo           the program, with the word list and options it
#   <prefix>/lib/mirelo/WordData.dat     ships with and its music beside it
#   <prefix>/lib/mirelo/Settings.dat
#   <prefix>/lib/mirelo/Song1.mid
#   <prefix>/lib/mirelo/libmirelo-sound.so  the sound, which the program loads once its window is up
#   <prefix>/bin/mirelo                  the launcher that starts it; /usr/games/mirelo for
#                                        the prefix /usr, where Debian keeps games
#   <prefix>/share/applications/         the desktop entry
#   <prefix>/share/icons/hicolor/        the icon, 32x32, 128x128, 256x256 and scalable
#   <prefix>/share/metainfo/             the AppStream description
#   <prefix>/share/doc/mirelo/           copyright and changelog, and    (cmake/Package.cmake)
#   <prefix>/share/man/man6/             the manual page
#
# Where the player can write <prefix>/lib/mirelo/ (a prefix of their own, ~/.local), the
# game keeps the word list, the options and the high scores there; Rekorde.dat appears at
# the first record. Otherwise (/usr) every player gets their own copy in
# ~/.local/share/Mirelo/ at the first start. The word list and the options belong to the
# player once installed: installing again (an update) copies them only where none are
# there yet, as the build does, so that it never throws away words a player has added.
# Everything else is replaced.

set(mirelo_app_id io.github.mirelo.Mirelo)
set(mirelo_install_dir lib/mirelo)

install(TARGETS mirelo RUNTIME DESTINATION ${mirelo_install_dir})
install(TARGETS mirelo_sound_module LIBRARY DESTINATION ${mirelo_install_dir})
install(FILES ${CMAKE_SOURCE_DIR}/assets/music/Song1.mid DESTINATION ${mirelo_install_dir})

install(CODE "
  # file(INSTALL) puts DESTDIR in front by itself; the check for the player's files must.
  set(data_dir \"\${CMAKE_INSTALL_PREFIX}/${mirelo_install_dir}\")
  foreach(source
      \"${CMAKE_BINARY_DIR}/default-data/WordData.dat\"
      \"${CMAKE_SOURCE_DIR}/assets/data/Settings.dat\")
    get_filename_component(name \"\${source}\" NAME)
    if(EXISTS \"\$ENV{DESTDIR}\${data_dir}/\${name}\")
      message(STATUS \"Kept (the player's own): \${data_dir}/\${name}\")
    elseif(NOT EXISTS \"\${source}\")
      message(FATAL_ERROR \"\${source} is missing; build the default_data target first\")
    else()
      file(INSTALL \"\${source}\" DESTINATION \"\${data_dir}\"
           PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endif()
  endforeach()
")

# The launcher goes where the prefix keeps programs: bin/, or games/ in /usr, where Debian
# keeps games. The prefix is only known at install time, hence the choice there.
install(CODE "
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    set(mirelo_launcher_dir \"\${CMAKE_INSTALL_PREFIX}/games\")
  else()
    set(mirelo_launcher_dir \"\${CMAKE_INSTALL_PREFIX}/bin\")
  endif()
  file(INSTALL \"${CMAKE_SOURCE_DIR}/assets/install/mirelo-launcher.sh\"
       DESTINATION \"\${mirelo_launcher_dir}\" RENAME mirelo
       PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                   WORLD_READ WORLD_EXECUTE)
")

# The desktop entry names the launcher by its full installed path, so that the game starts
# from the menu also where that folder is not on the desktop session's PATH (~/.local/bin
# often is not).
install(CODE "
  file(READ \"${CMAKE_SOURCE_DIR}/assets/install/${mirelo_app_id}.desktop\" entry)
  string(REPLACE \"Exec=mirelo\" \"Exec=\${mirelo_launcher_dir}/mirelo\" entry \"\${entry}\")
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
