#!/usr/bin/env bash
# The long kill run: a thousand SIGKILLs of the driver at random moments, each
# followed by a restart on the same data folder that must find the last saved
# step, split over a few seeds that run side by side, half of them from a new
# player (the tutorial's levels) and half from a late one (saves in real play).
#   scripts/soak/kill.sh [TOTAL_KILLS] [KILLS_PER_SEED]
set -euo pipefail
source "$(dirname "$0")/../setup.sh"
total=${1:-1000}
per_seed=${2:-100}
jobs=${QUORBEL_SOAK_JOBS:-$(($(nproc) / 2))}
quorbel_build release
export QUORBEL_ASSETS=$QUORBEL_ROOT/assets
kill_tool=$QUORBEL_ROOT/build/release/quorbel-kill
drive=$QUORBEL_ROOT/build/release/quorbel-drive
seeds=$(((total + per_seed - 1) / per_seed))
echo "kill: $total kills over $seeds seeds, $jobs at a time"
# Seed s plays from a late player when s is even.
seq 1 "$seeds" | xargs -P "$jobs" -I{} bash -c '
  s={}; late=""; [ $((s % 2)) -eq 0 ] && late=--late
  "$0" --drive "$1" --kills "$2" --seed "$s" $late' "$kill_tool" "$drive" "$per_seed"
echo "kill: all $seeds seeds held"
