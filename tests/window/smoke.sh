#!/usr/bin/env bash
# Starts the real game in a virtual X display and plays its first level with the
# pointer, as a new player would: buy the archer, drag the swordsman forward,
# fight, then close the window. The game must take the real pointer events, win
# the level and end with exit status 0. Where to press is asked of the driver,
# which lays the game out at the same window size.
set -euo pipefail
game=$1
close_window=$2
drive=$3
size=540x960
data=$(mktemp -d)
log="$data/game.log"
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$data"' EXIT
trap 'echo "failed at line $LINENO; the game log:" >&2; cat "$log" >&2' ERR

# The points of the first level, in window pixels, as the driver finds them on
# the way through it: "where" answers with "at":[x,y].
mkdir "$data/plan"
points=$(printf '%s\n' 'wait 3' 'where buy:G1' 'tap buy:G1' 'wait 1' 'where 3' 'where 13' 'drag 3 13' \
  'wait 1' 'where fight' quit | "$drive" --data-dir "$data/plan" --size "$size" 2>/dev/null |
  grep -o '"at":\[[0-9]*,[0-9]*\]' | tr -dc '0-9,\n' | tr ',' ' ')
read -r -d '' buy_x buy_y from_x from_y to_x to_y fight_x fight_y <<<"$(echo $points)" || true
[ -n "${fight_y:-}" ] || { echo "the driver did not find the first level's controls: $points" >&2; exit 1; }

display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1280x1400x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

mkdir "$data/game"
"$game" --data-dir "$data/game" --size "$size" >"$log" 2>&1 &
game_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorbel$' | head -1)

# The pointer moves within the window; presses and releases go through XTest.
at() { xdotool mousemove --window "$window" "$1" "$2"; }
# Waits until the event log holds `pattern`, for at most `seconds`.
until_logged() {
  for _ in $(seq $(($2 * 10))); do grep -q "$1" "$data/game/events.jsonl" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}

until_logged '"level_start"' 20 || { echo "the first level never started" >&2; exit 1; }
sleep 2  # the level lets the player act once its loading overlay has gone
# The archer bought is the first hero unlocked; a click lost on a slow start is repeated.
for _ in 1 2 3; do
  at "$buy_x" "$buy_y"
  xdotool click 1
  until_logged '"unlock_character"' 10 && break
done
sleep 1.5
# A loaded machine may draw few frames a second: the drag goes slowly, and when
# the fight does not come (the drag was lost) both are tried again. A second
# drag from the emptied seat moves nothing.
drag_and_fight() {
  at "$from_x" "$from_y"
  xdotool mousedown 1
  sleep 0.5  # a few frames with the hero held before it moves
  for step in 1 2 3 4 5 6 7 8 9 10; do
    at $((from_x + (to_x - from_x) * step / 10)) $((from_y + (to_y - from_y) * step / 10))
    sleep 0.15
  done
  sleep 0.5
  xdotool mouseup 1
  sleep 1.5
  at "$fight_x" "$fight_y"
  xdotool click 1
}
won=false
for _ in 1 2 3; do
  drag_and_fight
  if until_logged '"level_finish"' 30; then
    won=true
    break
  fi
done
if ! $won; then
  echo "the first level was not won; the events:" >&2
  cat "$data/game/events.jsonl" >&2
  exit 1
fi
kill -0 "$game_pid"  # still running after the level
"$close_window" "$window"  # as the close button of a window manager would
status=0
timeout 20 tail --pid="$game_pid" -f /dev/null || { echo "the game did not close" >&2; kill -9 "$game_pid"; status=1; }
wait "$game_pid" || status=$?
if [ "$status" -ne 0 ]; then
  echo "the game ended with status $status; its log:" >&2
  cat "$log" >&2
  exit 1
fi
grep -q '"name":"level_finish","params":{"level_no":1' "$data/game/events.jsonl" ||
  { echo "the won level is not level 1" >&2; exit 1; }
echo "the game opened, was led through level 1 by the pointer, won it and closed cleanly"
