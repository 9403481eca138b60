#!/usr/bin/env bash
# Runs the random walk through the workbench (tests/e2e/random_walk.py) for
# as long as asked, on a private virtual display.
# Usage: scripts/monkey.sh [--minutes N] [--seed S] [--asan] [--trace]
#   --minutes N  walk N minutes (2 by default)
#   --seed S     replay the walk of that seed (a failing walk prints its seed)
#   --asan       walk the sanitizer build, build-asan/bin/tavorix
#                (cmake --preset asan && cmake --build build-asan --target tavorix -j 2)
#   --trace      print every step as it is taken
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=2
seed=""
binary="$PWD/build/bin/tavorix"
trace=""
while (($#)); do
  case "$1" in
    --minutes) minutes="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --asan) binary="$PWD/build-asan/bin/tavorix"; shift ;;
    --trace) trace=1; shift ;;
    *) sed -n '2,9p' "$0" >&2; exit 2 ;;
  esac
done
[[ -x "$binary" ]] || { echo "no $binary: build the tavorix target first" >&2; exit 2; }
seconds="$(awk -v m="$minutes" 'BEGIN { print m * 60 }')"
# Qt keeps some allocations until exit: leaks are not what the walk looks for.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
TAVORIX_BIN="$binary" TAVORIX_SOURCE_DIR="$PWD" TAVORIX_MONKEY_SECONDS="$seconds" TAVORIX_MONKEY_SEED="$seed" \
  TAVORIX_MONKEY_TRACE="$trace" exec bash tests/e2e/run_road.sh tests/e2e/road_random_walk.py
