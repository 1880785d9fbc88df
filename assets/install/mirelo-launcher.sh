#!/bin/sh
# Starts Mirelo from the folder it is installed in: the program keeps its word list,
# options and high scores beside its executable, so it must run from there and not from
# a copy or a link elsewhere.
here=$(dirname "$(readlink -f "$0")")
exec "$here/../lib/mirelo/mirelo" "$@"
