#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts Mirelo from the folder it is installed in, where its music and the word list and
# options it ships with lie beside it; a copy or a link elsewhere would not find them.
here=$(dirname "$(readlink -f "$0")")
exec "$here/../lib/mirelo/mirelo" "$@"
