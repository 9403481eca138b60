#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while.
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
# Corpora grow in build-fuzz/corpus/<target>, seeded from tests/fuzz/corpus/<target>;
# crashers land in build-fuzz/crashes/<target>: copy the ones you fix to
# tests/fuzz/regressions/<target>/ so the test suite replays them.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"; shift || true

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
for target in "${targets[@]}"; do
  corpus="build-fuzz/corpus/$target"; crashes="build-fuzz/crashes/$target"
  mkdir -p "$corpus" "$crashes"
  seeds=(); [[ -d "tests/fuzz/corpus/$target" ]] && seeds+=("tests/fuzz/corpus/$target")
  echo "== $target ($seconds s)"
  nice -n 10 "build-fuzz/bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 -artifact_prefix="$crashes/" \
    -print_final_stats=1 "$corpus" "${seeds[@]}" 2>&1 | grep -E "stat::number_of_executed_units|#[0-9]+.*cov:|ERROR|SUMMARY|round trip" | tail -4 || true
done
