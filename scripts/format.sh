#!/usr/bin/env bash
# Formats every source file; with --check, only reports those that are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
find app engine framework game platform sdk tests \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -n 40 -P "$(nproc)" clang-format "${mode[@]}"
