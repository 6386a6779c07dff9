#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzz target for FUZZ_SECONDS (default 300)
# on its seed corpus and dictionary. Fails on the first target that finds a
# crash, a leak, a hang, an out-of-memory or a broken promise; the input it
# found is left in build/fuzz/findings/ (add it to fuzz/corpus/<target>/ with
# the fix, so that ./check replays it). New inputs the fuzzer keeps go to a
# scratch corpus under build/fuzz/, never into the committed one.
#   FUZZ_SECONDS=60 bash scripts/soak/fuzz.sh [TARGET...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"
seconds=${FUZZ_SECONDS:-300}
timeout_per_input=${FUZZ_TIMEOUT:-10}  # seconds; a slower input is a hang
memory_mb=${FUZZ_MEMORY_MB:-2048}      # also the cap of a single allocation

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j4

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

symbolizer=$(command -v llvm-symbolizer-19 || command -v llvm-symbolizer || true)
[ -n "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$symbolizer}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

findings=build/fuzz/findings
mkdir -p "$findings"
for target in "${targets[@]}"; do
  scratch=build/fuzz/scratch/$target
  mkdir -p "$scratch"
  dict=()
  [ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict")
  log=build/fuzz/$target.log
  echo "== fuzz $target for ${seconds}s (log: $log)"
  status=0
  build/fuzz/fuzz/fuzz_"$target" "${dict[@]}" -max_total_time="$seconds" -timeout="$timeout_per_input" \
    -rss_limit_mb="$memory_mb" -malloc_limit_mb="$memory_mb" -print_final_stats=1 \
    -artifact_prefix="$findings/$target-" "$scratch" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  # The last progress line (executions, coverage, corpus) and the final statistics.
  grep -E '^#[0-9]+' "$log" | tail -n 1 || true
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log" >&2
    echo "fuzz $target failed (status $status); the input is in $findings/" >&2
    exit 1
  fi
done
