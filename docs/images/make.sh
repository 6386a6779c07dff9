#!/bin/sh
# Draws the README's pictures again from the real game: board.png (a late board
# before its fight) and merge-and-fight.gif (level 2: two mice merge into a
# hedgehog, who wins the fight). Run from the top of the checkout after a
# release build; it needs ImageMagick's convert.
#
#   docs/images/make.sh [DRIVER]     (DRIVER defaults to build/release/quorbel-drive)
set -eu
drive=${1:-build/release/quorbel-drive}
out=docs/images
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tutorial_one='wait 3
tap buy:G1
wait 1
drag 3 13
wait 0.5
tap fight
wait 30
tap decline
wait 3'

# ---- merge-and-fight.gif: level 2, frame by frame ----
{
  echo "$tutorial_one"
  echo 'tap buy:G0'
  echo 'wait 1'
  i=0
  shot() { i=$((i + 1)); printf 'shot %s/f%03d.png\n' "$work" "$i"; }
  for _ in 1 2 3; do shot; echo 'wait 0.15'; done
  # Seat 13 to seat 15 (the driver's `where 13` and `where 15` at 540x960).
  echo 'press 270 529'
  shot
  for x in 300 340 380 420 456; do echo "move $x 529"; shot; done
  echo 'release'
  for _ in 1 2 3 4 5 6 7 8; do shot; echo 'wait 0.08'; done
  echo 'wait 0.6'
  echo 'tap fight'
  for _ in $(seq 1 24); do echo 'wait 0.25'; shot; done
  echo 'wait 1.5'
  shot
  echo 'quit'
} > "$work/gif.txt"
"$drive" --data-dir "$work/gif-player" --size 540x960 < "$work/gif.txt" > /dev/null 2>&1
convert -delay 12 "$work"/f0*.png -delay 200 "$(ls "$work"/f0*.png | tail -1)" \
  -resize 270x480 -loop 0 -layers Optimize "$out/merge-and-fight.gif"

# ---- board.png: a mid-campaign board against a full row, set through the cheat console ----
# (the settings' music switch is a dash and the effects switch a dot: the cheat
# pass of assets/settings.json in Morse unlocks it)
{
  echo "$tutorial_one"
  echo 'tap buy:G0
wait 1
drag 13 15
wait 1
tap fight
wait 30
tap decline
wait 3
tap settings
wait 0.5
tap music
tap music
tap sfx
tap sfx
wait 0.6
tap music
tap music
tap music
wait 0.6
tap music
tap music
tap music
wait 0.6
tap close
wait 0.5
tap cheat
wait 0.5
tap input
type goto 9
wait 0.2
tap submit
wait 3
tap close
wait 0.5
tap cheat
wait 0.5'
  for hero in M3 M4 R3 M5 R4 M2 R2 R5; do printf 'tap input\ntype spawn %s\nwait 0.1\ntap submit\nwait 0.1\n' "$hero"; done
  echo 'tap close
wait 2'
  echo "shot $work/board.png"
  echo 'quit'
} > "$work/board.txt"
"$drive" --data-dir "$work/board-player" --size 540x960 < "$work/board.txt" > /dev/null 2>&1
convert "$work/board.png" -resize 270x480 "$out/board.png"
