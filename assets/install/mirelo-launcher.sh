#!/bin/sh
# Starts Mirelo from the folder it is installed in, where its music and the word list and
# options it ships with lie beside it; a copy or a link elsewhere would not find them.
here=$(dirname "$(readlink -f "$0")")
exec "$here/../lib/mirelo/mirelo" "$@"
