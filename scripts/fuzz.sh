#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while.
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
# FUZZ_RUNS=N stops a target after N executions, whichever comes first;
# FUZZ_JOBS=N runs N targets side by side (default 1).
# Corpora grow in build-fuzz/corpus/<target>, seeded from tests/fuzz/corpus/<target>;
# crashers land in build-fuzz/crashes/<target>: copy the ones you fix to
# tests/fuzz/regressions/<target>/ so the test suite replays them.
# Each run's full output is kept in build-fuzz/logs/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"; shift || true
runs="${FUZZ_RUNS:--1}"
jobs="${FUZZ_JOBS:-1}"

TAVORIX_FUZZ=1 bash scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

targets=("$@")
if ((${#targets[@]} == 0)); then
  for f in fuzz/fuzz_*.cpp; do t="$(basename "$f" .cpp)"; targets+=("${t#fuzz_}"); done
fi
# UBSan only reports by default: make it stop, so libFuzzer keeps the input.
# A run of more than 10 s on one input counts as a hang.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
mkdir -p build-fuzz/logs

fuzz_one() {
  local target="$1"
  local corpus="build-fuzz/corpus/$target" crashes="build-fuzz/crashes/$target" log="build-fuzz/logs/$target.log"
  mkdir -p "$corpus" "$crashes"
  local seeds=(); [[ -d "tests/fuzz/corpus/$target" ]] && seeds+=("tests/fuzz/corpus/$target")
  nice -n 10 "build-fuzz/bin/fuzz_$target" -max_total_time="$seconds" -runs="$runs" -timeout=10 \
    -artifact_prefix="$crashes/" -print_final_stats=1 "$corpus" "${seeds[@]}" >"$log" 2>&1 || true
  echo "== $target ($seconds s, $runs runs)"
  grep -E "stat::number_of_executed_units|#[0-9]+.*cov:|ERROR|SUMMARY|round trip" "$log" | tail -4 || true
}

for target in "${targets[@]}"; do
  while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
  fuzz_one "$target" &
done
wait
