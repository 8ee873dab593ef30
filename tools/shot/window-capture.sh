#!/bin/bash
# Plays the real game in a virtual X display and captures the screen while it plays: a few turns of
# traced paths (swords, then every row and column of three in turn), frames during the enemies'
# attack (picked by the dark overlay) and the board after the game ends, if it ends in time.
# Needs xvfb, openbox, xdotool and imagemagick. Usage:
#   tools/shot/window-capture.sh <build dir> <output dir> [seconds of play] [difficulty 0..3]
set -u
build=${1:?build dir}
out=${2:?output dir}
seconds=${3:-240}
difficulty=${4:-3}
display=:55
mkdir -p "$out"
data=$(mktemp -d)
mkdir -p "$data/Murkholt"
printf 'diff=%d\n' "$difficulty" > "$data/Murkholt/settings.ini"

Xvfb "$display" -screen 0 1280x1024x24 >"$out/xvfb.log" 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$display openbox >"$out/openbox.log" 2>&1 &
wm=$!
sleep 1
(cd "$build" && DISPLAY=$display XDG_DATA_HOME=$data SDL_AUDIODRIVER=dummy exec ./murkholt) >"$out/game.log" 2>&1 &
game=$!
cleanup() {
    kill "$game" "$wm" "$xvfb" 2>/dev/null
    wait "$game" "$wm" "$xvfb" 2>/dev/null
    rm -rf "$data"
}
trap cleanup EXIT
sleep 3

win=$(DISPLAY=$display xdotool search --sync --name Murkholt | head -1)
# The client area (without the window manager's frame), once the window manager has framed it.
sleep 2
read -r wx wy ww wh < <(DISPLAY=$display xwininfo -id "$win" |
    awk -F: '/Absolute upper-left X/{x=$2} /Absolute upper-left Y/{y=$2} /Width/{w=$2} /Height/{h=$2}
             END{print x + 0, y + 0, w + 0, h + 0}')
echo "window at $wx,$wy size ${ww}x$wh"

# Cell centres: the portrait view is 1.5 window widths tall and sits at the bottom of the window; the
# board's top row starts 0.246875 widths down it, cells 0.165625 widths apart.
cellx() { awk -v c="$1" -v x="$wx" -v w="$ww" 'BEGIN{printf "%d", x + w * 0.165625 * (c + 0.5)}'; }
celly() {
    awk -v r="$1" -v y="$wy" -v w="$ww" -v h="$wh" \
        'BEGIN{printf "%d", y + (h - 1.5 * w) + w * (0.246875 + 0.165625 * (r + 0.5))}'
}
shot() { DISPLAY=$display import -window root -crop "${ww}x${wh}+${wx}+${wy}" +repage "$1"; }
# A quick grab of the screen (xwd is ten times faster than import); converted to PNG when kept.
grab() { DISPLAY=$display xwd -root -silent >"$1"; }
keep() { convert "xwd:$1" -crop "${ww}x${wh}+${wx}+${wy}" +repage "$2"; }
# Mean brightness 0..255 of the window's part of a grab, from every 7th pixel of its rows.
brightness() {
    python3 - "$1" "$wx" "$wy" "$ww" "$wh" <<'PY'
import struct, sys
path, x0, y0, w, h = sys.argv[1], *map(int, sys.argv[2:])
data = open(path, 'rb').read()
header = struct.unpack('>25I', data[:100])
size, width, line = header[0], header[4], header[12]
ncolors = header[19]
start = size + 12 * ncolors
total = count = 0
for y in range(y0, y0 + h, 5):
    row = start + y * line
    for x in range(x0, x0 + w, 7):
        b, g, r = data[row + 4 * x: row + 4 * x + 3]
        total += r + g + b
        count += 3
print(total / count)
PY
}

# A traced path: press on the first cell, move through the others, release.
trace() {
    local first=1
    while [ $# -ge 2 ]; do
        local x y
        x=$(cellx "$1")
        y=$(celly "$2")
        shift 2
        DISPLAY=$display xdotool mousemove "$x" "$y"
        if [ $first = 1 ]; then
            DISPLAY=$display xdotool mousedown 1
            first=0
        fi
        # A step must last a few frames: the game reads the position once a frame, and a path that
        # seems to jump two cells is refused. Software rendering is slow under load.
        sleep 0.25
    done
    DISPLAY=$display xdotool mouseup 1
}

# The window shows the board once it has had its first input: a click above the board.
DISPLAY=$display xdotool mousemove $((wx + ww / 2)) $((wy + 20)) click 1
sleep 1
grab "$out/before.xwd"
keep "$out/before.xwd" "$out/start.png"
base=$(brightness "$out/before.xwd")
attacks=0
tries=0
turns=0
end=$((SECONDS + seconds))
while [ $SECONDS -lt $end ] && kill -0 "$game" 2>/dev/null; do
    # Every row, column and diagonal of three cells; a path the game refuses leaves the board as it was.
    for line in $(seq 0 5); do
        for start in 0 1 2 3; do
            for way in across down diagonal back; do
                case $way in
                across) trace "$start" "$line" $((start + 1)) "$line" $((start + 2)) "$line" ;;
                down) trace "$line" "$start" "$line" $((start + 1)) "$line" $((start + 2)) ;;
                diagonal)
                    [ "$line" -gt 3 ] && continue
                    trace "$start" "$line" $((start + 1)) $((line + 1)) $((start + 2)) $((line + 2))
                    ;;
                back)
                    [ "$line" -gt 3 ] && continue
                    trace $((start + 2)) "$line" $((start + 1)) $((line + 1)) "$start" $((line + 2))
                    ;;
                esac
                tries=$((tries + 1))
                sleep 0.3
                grab "$out/after.xwd"
                if cmp -s "$out/before.xwd" "$out/after.xwd"; then
                    continue
                fi
                turns=$((turns + 1))
                # The attack darkens the screen for about a second once the tiles settle.
                for i in $(seq 1 14); do
                    sleep 0.15
                    grab "$out/frame.xwd"
                    b=$(brightness "$out/frame.xwd")
                    if awk -v b="$b" -v base="$base" 'BEGIN{exit !(b < base * 0.7)}'; then
                        attacks=$((attacks + 1))
                        [ $attacks -le 8 ] && keep "$out/frame.xwd" "$out/attack-$attacks.png"
                    fi
                done
                sleep 1
                grab "$out/before.xwd"
                [ $((turns % 10)) = 0 ] && keep "$out/before.xwd" "$out/turn-$turns.png"
                [ $SECONDS -ge $end ] && break 3
            done
        done
    done
done
grab "$out/before.xwd"
keep "$out/before.xwd" "$out/end.png"
rm -f "$out"/*.xwd
echo "paths tried $tries, turns $turns, attack frames $attacks"
