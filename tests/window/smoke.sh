#!/usr/bin/env bash
# Starts the real game in a virtual X display, clicks in its window and closes it:
# the game must come up, take the click and end with exit status 0.
set -euo pipefail
game=$1
close_window=$2
data=$(mktemp -d)
log="$data/game.log"
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$data"' EXIT

display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1280x1400x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

"$game" --data-dir "$data" --size 540x960 >"$log" 2>&1 &
game_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorbel$' | head -1)
sleep 2
# click the centre of the window, then near the bottom where the buttons sit
xdotool mousemove --window "$window" 270 480 click 1
sleep 0.5
xdotool mousemove --window "$window" 270 860 click 1
sleep 1
kill -0 "$game_pid"  # still running after the clicks
"$close_window" "$window"  # as the close button of a window manager would
status=0
timeout 20 tail --pid="$game_pid" -f /dev/null || { echo "the game did not close" >&2; kill -9 "$game_pid"; status=1; }
wait "$game_pid" || status=$?
if [ "$status" -ne 0 ]; then
  echo "the game ended with status $status; its log:" >&2
  cat "$log" >&2
  exit 1
fi
echo "the game opened, took two clicks and closed cleanly"
