#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests; with --sanitize, under ASan and UBSan.
# Further arguments go to CTest, for instance -R Wallet.
set -euo pipefail
cd "$(dirname "$0")"
folder=build options=()
if [[ ${1:-} == --sanitize ]]; then
  folder=build-sanitize options=(-DCMAKE_BUILD_TYPE=Debug -DKESTRUM_SANITIZE=ON)
  shift
fi
scripts/build.sh "$folder" all "${options[@]}"
ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
