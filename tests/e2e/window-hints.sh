#!/bin/bash
# Starts the game in a virtual X display and reads the size hints of its window as a window
# manager would: the minimum size must reach the window as the 240 x 360 points the game sets.
# A renderer that draws through OpenGL makes SDL create the window anew, and hints given before
# that are lost. No window manager is needed: the hints are a property of the window.
# Usage: window-hints.sh <game program>
set -u
game=${1:?game program}
for tool in Xvfb xprop xwininfo; do
    command -v "$tool" >/dev/null || { echo "missing $tool: install xvfb and x11-utils"; exit 1; }
done
tmp=$(mktemp -d)
xvfb=
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it on descriptor 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 1 100); do
    [ -s "$tmp/display" ] && break
    sleep 0.1
done
[ -s "$tmp/display" ] || { echo "Xvfb did not start:"; cat "$tmp/xvfb.log"; exit 1; }
export DISPLAY=:$(head -1 "$tmp/display")

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$tmp "$game" >"$tmp/game.log" 2>&1 &
pid=$!
# The renderer is logged once it exists, after the last time SDL may make the window anew.
win=
for _ in $(seq 1 600); do
    kill -0 "$pid" 2>/dev/null || { echo "the game ended:"; cat "$tmp/game.log"; exit 1; }
    if grep -q '^INFO: renderer: ' "$tmp/game.log"; then
        win=$(xwininfo -root -tree | awk '/"Murkholt [^"]*":/ {print $1; exit}')
        [ -n "$win" ] && break
    fi
    sleep 0.1
done
[ -n "$win" ] || { echo "no game window appeared:"; cat "$tmp/game.log"; exit 1; }
grep '^INFO: renderer: ' "$tmp/game.log"
hints=$(xprop -id "$win" WM_NORMAL_HINTS)
echo "$hints"
if ! grep -q 'program specified minimum size: 240 by 360$' <<<"$hints"; then
    echo "FAILED: the window manager is not given the minimum size 240 x 360"
    exit 1
fi
echo "passed"
