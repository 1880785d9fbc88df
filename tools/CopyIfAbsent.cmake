# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Copies each of FILES from FROM_DIR to TO_DIR unless TO_DIR already has it, so a rebuild
# never overwrites a player's words, options or scores.
separate_arguments(file_list UNIX_COMMAND "${FILES}")
foreach(name IN LISTS file_list)
  if(EXISTS "${FROM_DIR}/${name}" AND NOT EXISTS "${TO_DIR}/${name}")
    file(COPY "${FROM_DIR}/${name}" DESTINATION "${TO_DIR}")
  endif()
endforeach()
