#!/usr/bin/env bash
# Usage: soak.sh [monkey|fuzz] [BUILD_FOLDER]. The long runs that the tests only sample, on a finished build.
#   monkey  ten hours of game time at random, ten minutes a seed
#   fuzz    damaged input for every reader, and whole input for those with a writer; give it build-sanitize
# FIRST_SEED, SEEDS and JOBS may be set. What a failed run leaves is kept in BUILD_FOLDER/soak.
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-monkey}
export folder=${2:-build}
mkdir -p "$folder/soak"

# run NAME SEED COMMAND...
run() {
  local out=$folder/soak/$1-$2 answer
  rm -rf "$out"
  if answer=$(echo "${*:3}" | "$folder/kestrum-drive" --seed "$2" --data-dir "$out" 2>"$out.log"); then
    rm -rf "$out" "$out".*
    echo "$1 $2 $answer"
  else
    echo "$1 $2 FAILED (see $out.*) $answer"
    return 1
  fi
}
export -f run

seeds() { seq "${FIRST_SEED:-1}" $((${FIRST_SEED:-1} + ${SEEDS:-$1} - 1)); }

case $kind in
  monkey)
    for seed in $(seeds 60); do echo "monkey $seed monkey 600 $folder/soak/monkey-$seed.drive"; done
    ;;
  fuzz)
    for seed in $(seeds 1); do
      for cases in save:60 stores:40 remote:40 content:400 formats:10000 catalogue:10000 language:20000 markdown:50000; do
        echo "${cases%:*} $seed fuzz ${cases%:*} ${cases#*:}"
      done
    done
    ;;
  *) echo "expected monkey or fuzz" >&2 && exit 2 ;;
esac | xargs -P "${JOBS:-2}" -L 1 bash -c 'run "$@"' run
