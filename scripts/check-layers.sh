#!/usr/bin/env bash
# Fails when a layer includes one that stands above or beside it.
cd "$(dirname "$0")/.." || exit 1
status=0
forbid() {
  if grep -rnE "^#include \"($2|tests)/" "$1"; then
    echo "error: $1/ may not include the above" >&2
    status=1
  fi
}
forbid platform 'engine|framework|sdk|game|app'
forbid engine 'framework|sdk|game|app'
forbid framework 'sdk|game|app'
forbid sdk 'framework|game|app'
forbid game 'app'
forbid app 'tests'
exit $status
