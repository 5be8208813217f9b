#!/usr/bin/env bash
# Measures the optimised build over the whole campaign at 540x960. Run it on a quiet machine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build kestrum-drive >/dev/null

drive() { build/kestrum-drive 2>/dev/null; }
# Prints the commands that play so many missions in a row.
missions() { for ((i = 0; i < $1; ++i)); do printf 'play skilled\nadvance\n'; done; }
# Prints the last answer to a command, with only the given keys.
report() { jq -sc --arg cmd "$1" "map(select(.cmd == \$cmd)) | last | {$2} | map_values(. * 1000 | round / 1000)"; }

echo -n "Launch to the first level, in seconds: "
TIMEFORMAT=%R
{ time drive <<<advance >/dev/null; } 2>&1

echo -n "Without drawing: "
{ printf 'advance\nstats\n' && missions 12 && echo stats; } | drive |
  report stats 'frames, step_ms_mean, step_ms_p99, load_ms_max, rss_mb, objects'

echo -n "After 100 more levels: "
{
  echo advance && missions 12
  for ((i = 0; i < 100; ++i)); do printf 'level %d\nplay skilled\nadvance\n' $((i % 12)); done
  printf 'level 12\nstats\n'
} | drive | report stats 'rss_mb, objects'

echo -n "A save, late in the game: "
{ echo advance && missions 12 && echo bench-save; } | drive | tail -n 1

echo "Drawing every frame:"
for ((level = 0; level < 12; ++level)); do
  echo -n "  level $((level + 1)): "
  printf 'level %d\ndraw on\nwait 0.2\nstats\nplay skilled\nstats\n' $level | drive |
    report stats 'draw_ms_mean, draw_calls_max, triangles_max'
done
