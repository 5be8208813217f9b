#!/usr/bin/env bash
# Usage: build.sh FOLDER TARGET [CMAKE_OPTION...]. Installs the missing packages, then configures and builds.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$1 target=$2
shift 2

missing=()
while read -r package; do
  [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done < <(grep -v '^#' packages.txt)

if ((${#missing[@]})); then
  echo "Installing ${missing[*]}"
  as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

[[ -f $folder/build.ninja ]] || cmake -S . -B "$folder" -G Ninja "$@"
cmake --build "$folder" --target "$target"
