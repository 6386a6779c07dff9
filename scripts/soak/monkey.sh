#!/usr/bin/env bash
# The long monkey: a million random actions under the address and
# undefined-behaviour sanitizers, split over seeds, half of them from a new
# player and half from a late one. A failure prints its seed and action number
# (replay with quorbel-monkey --seed N --actions M [--late]) and fails the run.
# It runs on the `soak` preset: the same sanitizers on an optimised build, some
# six times the actions a second of the unoptimised `asan` one.
#   scripts/soak/monkey.sh [TOTAL_ACTIONS] [ACTIONS_PER_SEED]
set -euo pipefail
source "$(dirname "$0")/../setup.sh"
total=${1:-1000000}
per_seed=${2:-10000}
jobs=${QUORBEL_SOAK_JOBS:-$(($(nproc) / 2))}
quorbel_build soak
command -v llvm-symbolizer >/dev/null && export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$(command -v llvm-symbolizer)}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QUORBEL_ASSETS=$QUORBEL_ROOT/assets
monkey=$QUORBEL_ROOT/build/soak/quorbel-monkey
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

seeds=$(((total + per_seed - 1) / per_seed))
first=${QUORBEL_SOAK_FIRST_SEED:-1}  # to go on from a seed after the earlier ones held
echo "monkey: $total actions over $seeds seeds from seed $first, $jobs at a time"
# Seed s plays from a late player when s is even.
seq "$first" $((first + seeds - 1)) | xargs -P "$jobs" -I{} bash -c '
  s={}; late=""; [ $((s % 2)) -eq 0 ] && late=--late
  "$0" --seed "$s" --actions "$1" $late >"$2/$s.log" 2>&1 || { cat "$2/$s.log"; exit 255; }
  tail -1 "$2/$s.log" | grep -v FAILED || true' "$monkey" "$per_seed" "$logs"
echo "monkey: all $seeds seeds held"
