#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
root=$(dirname "$0")
"$root/scripts/build.sh" build kestrum
exec "$root/build/kestrum" "$@"
