#!/usr/bin/env bash
# Has each kind of bot play every level with the starting weapons, on seeds 1 to 10, and prints a table: wins, and the
# winners' mean seconds and health.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build kestrum-drive >/dev/null

# Usage: cell JUMP STYLE
cell() {
  seq 10 | xargs -P "$(nproc)" -I{} bash -c "printf '$1\nplay $2\n' | build/kestrum-drive --seed {} 2>/dev/null | tail -n 1" |
    jq -sj 'map(select(.outcome == "complete")) as $won | ($won | length) as $wins
      | def mean(f): $won | map(f) | add / $wins | round;
      " \($wins)/\(length)" + (if $wins > 0 then ", \(mean(.seconds)) s, \(mean(.health)) hp" else "" end) + " |"'
}

printf '| | skilled | casual | exposed |\n|---|---|---|---|\n'
for jump in "level "{0..11} "bounty "{1..3}; do
  echo -n "| $jump |"
  for style in skilled casual exposed; do cell "$jump" $style; done
  echo
done
