#!/usr/bin/env bash
# Measures the optimised build over the whole campaign at 540x960. Run it on a quiet machine.
# Usage: benchmark.sh [MEASURE...], where a measure is launch, frames, levels, save, drawing or drawn-levels; all of
# them by default, in that order.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build kestrum-drive >/dev/null

drive() { build/kestrum-drive "$@" 2>/dev/null; }
# Prints the commands that play so many missions in a row.
missions() { for ((i = 0; i < $1; ++i)); do printf 'play skilled\nadvance\n'; done; }
# Prints the commands that play so many levels again, after the campaign.
replays() { for ((i = 0; i < $1; ++i)); do printf 'level %d\nplay skilled\nadvance\n' $((i % 12)); done; }
# Prints the last answer to a command, with only the given keys.
report() { jq -sc --arg cmd "$1" "map(select(.cmd == \$cmd)) | last | {$2} | map_values(. * 1000 | round / 1000)"; }

launch() {
  echo -n "Launch to the first level, in seconds: "
  TIMEFORMAT=%R
  { time drive <<<advance >/dev/null; } 2>&1
}

frames() {
  echo -n "Without drawing: "
  { printf 'advance\nstats\n' && missions 12 && echo stats; } | drive |
    report stats 'frames, step_ms_mean, step_ms_p99, load_ms_max, rss_mb, objects'
}

levels() {
  echo -n "After 100 more levels: "
  { echo advance && missions 12 && replays 100 && printf 'level 12\nstats\n'; } | drive | report stats 'rss_mb, objects'
}

save() {
  echo -n "A save, late in the game: "
  { echo advance && missions 12 && echo bench-save; } | drive | tail -n 1
}

drawing() {
  echo "Drawing every frame:"
  for ((level = 0; level < 12; ++level)); do
    echo -n "  level $((level + 1)): "
    printf 'level %d\ndraw on\nwait 0.2\nstats\nplay skilled\nstats\n' $level | drive |
      report stats 'draw_ms_mean, draw_calls_max, triangles_max'
  done
}

# What the renderer keeps does not depend on the size of the screen, so a small one spares the software rasteriser.
drawn-levels() {
  echo "Memory while drawing, at 90x160, once every level has been seen and then after 100 more:"
  { printf 'draw on\nadvance\n' && missions 12 && echo stats && replays 100 && printf 'level 12\nstats\n'; } |
    drive --size 90x160 | jq -sc 'map(select(.cmd == "stats") | {rss_mb, objects} | map_values(. * 1000 | round / 1000))
      | {seen: first, later: last, growth_percent: ((last.rss_mb / first.rss_mb - 1) * 1000 | round / 10)}'
}

measures=("$@")
((${#measures[@]})) || measures=(launch frames levels save drawing drawn-levels)
for measure in "${measures[@]}"; do
  case $measure in
    launch | frames | levels | save | drawing | drawn-levels) "$measure" ;;
    *) echo "unknown measure: $measure" >&2 && exit 2 ;;
  esac
done
