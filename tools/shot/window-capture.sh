#!/bin/bash
# Plays the real game in a virtual X display from its first turn to the player's death and keeps
# pictures of it: the first board, frames of the enemies' attack (the dark overlay, the sparks, the
# red flash and the flying numbers) and the board once the game has ended.
#
# A grabber takes pictures of the window without pause in the background, so the attack, which
# lasts about a second, is caught however slowly the traced paths go; after each turn the frames
# taken are sorted by brightness (the attack darkens the screen) and all but a few are dropped.
# Paths are read from the board's colours and traced with xdotool (a path the game refuses leaves the
# board as it was; when the board reading finds none the game takes, every row, column and diagonal
# of three cells is tried). The game's death is seen when its saved game, written
# at every end of a turn, is deleted.
#
# Needs xvfb, openbox, xdotool, x11-apps (xwd) and imagemagick. Usage:
#   tools/shot/window-capture.sh <build dir> <output dir> [seconds of play] [difficulty 0..3]
# Writes start.png, attack-<turn>-<n>.png (at most 4 frames of each of the first 12 attacks, spread
# over the sequence), death-<n>.png (the last frames before and after the death), end.png and a
# summary line.
set -u
build=$(cd "${1:?build dir}" && pwd)
out=${2:?output dir}
seconds=${3:-600}
difficulty=${4:-3}
mkdir -p "$out"
out=$(cd "$out" && pwd)
data=$(mktemp -d)
frames=$(mktemp -d /dev/shm/murkholt-capture.XXXXXX)
mkdir -p "$data/Murkholt"
printf 'diff=%d\n' "$difficulty" >"$data/Murkholt/settings.ini"
save=$data/Murkholt/save

# A free display number.
display_no=55
while [ -e "/tmp/.X$display_no-lock" ]; do display_no=$((display_no + 1)); done
display=:$display_no

Xvfb "$display" -screen 0 1280x1024x24 >"$out/xvfb.log" 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$display openbox >"$out/openbox.log" 2>&1 &
wm=$!
sleep 1
(cd "$build" && DISPLAY=$display XDG_DATA_HOME=$data SDL_AUDIODRIVER=dummy exec ./murkholt) >"$out/game.log" 2>&1 &
game=$!
grabber=
cleanup() {
    [ -n "$grabber" ] && kill "$grabber" 2>/dev/null
    kill "$game" "$wm" "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$data" "$frames"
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
# A picture of the window's client area (xwd is far quicker than import); PNG when kept.
grab() { DISPLAY=$display xwd -id "$win" -silent >"$1"; }
keep() { convert "xwd:$1" +repage "$2"; }

# Mean brightness 0..255 of each grab named on the command line, one "<brightness> <file>" per
# line, from every 7th pixel of every 5th row.
brightness() {
    python3 - "$@" <<'PY'
import struct, sys
for path in sys.argv[1:]:
    try:
        data = open(path, 'rb').read()
        header = struct.unpack('>25I', data[:100])
        size, width, height, line, ncolors = header[0], header[4], header[5], header[12], header[19]
        start = size + 12 * ncolors
        total = count = 0
        for y in range(0, height, 5):
            row = start + y * line
            for x in range(0, width, 7):
                b, g, r = data[row + 4 * x: row + 4 * x + 3]
                total += r + g + b
                count += 3
        print(total / count, path)
    except (struct.error, ValueError, ZeroDivisionError):
        pass  # a grab cut short by the end of the game
PY
}

# Reads the board from a grab and prints up to six paths, best first, one per line as
# "column row column row ...": the tiles are told apart by the colour of their cells' middles
# (coins yellow, potions red, shields blue, swords dark grey, skulls light grey). To bring the death
# on, the paths collect coins first, then swords, shields and potions, and leave the skulls alone.
board_paths() {
    python3 - "$1" "$ww" "$wh" <<'PY'
import struct, sys
path, w, h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
data = open(path, 'rb').read()
header = struct.unpack('>25I', data[:100])
size, line, ncolors = header[0], header[12], header[19]
start = size + 12 * ncolors
cell = w * 0.165625
top = (h - 1.5 * w) + w * 0.246875
kinds = {}
for r in range(6):
    for c in range(6):
        cx, cy = cell * (c + 0.5), top + cell * (r + 0.5)
        half = int(cell * 0.3)
        R = G = B = n = 0
        for y in range(int(cy) - half, int(cy) + half, 2):
            for x in range(int(cx) - half, int(cx) + half, 2):
                o = start + y * line + 4 * x
                B += data[o]; G += data[o + 1]; R += data[o + 2]; n += 1
        R, G, B = R / n, G / n, B / n
        if R > 1.5 * G and R > B:
            kinds[c, r] = 'potion'
        elif B > R + 8:
            kinds[c, r] = 'shield'
        elif R > 1.6 * B and G > 1.4 * B:
            kinds[c, r] = 'coin'
        elif (R + G + B) / 3 > 90:
            kinds[c, r] = 'skull'
        else:
            kinds[c, r] = 'sword'

def longest(group, limit=6):
    best = []
    def grow(p):
        nonlocal best
        if len(p) > len(best):
            best = list(p)
        if len(p) == limit:
            return
        c, r = p[-1]
        for dc in (-1, 0, 1):
            for dr in (-1, 0, 1):
                n = (c + dc, r + dr)
                if n in group and n not in p:
                    p.append(n)
                    grow(p)
                    p.pop()
    for start in sorted(group):
        grow([start])
    return best

paths = []
for want in ('coin', 'sword', 'shield', 'potion'):
    cells = {k for k, v in kinds.items() if v == want}
    while len(cells) >= 3:
        p = longest(cells)
        if len(p) < 3:
            break
        paths.append(p)
        cells -= set(p)
for p in paths[:6]:
    print(' '.join('%d %d' % cr for cr in p))
PY
}

# The grabber: numbered grabs, as fast as the machine allows.
grabber_loop() {
    local n=0
    while :; do
        n=$((n + 1))
        grab "$frames/tmp.xwd" && mv "$frames/tmp.xwd" "$(printf '%s/g%07d.xwd' "$frames" "$n")"
    done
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

attacks=0   # turns whose frames held an attack
kept=0      # attack frames kept
turns=0
dark_seen=0 # attack frames seen in all
# Sorts the grabs taken since the last call: the attack's frames (much darker than the board before
# the turn: the board's own brightness changes with its tiles) are counted and a few kept, spread over the sequence; the last frames are kept in
# $frames/last-*.xwd for the death pictures; everything else is dropped.
sort_frames() {
    local files dark n keep_every i f b
    mapfile -t files < <(ls "$frames"/g*.xwd 2>/dev/null)
    [ ${#files[@]} -eq 0 ] && return
    local base
    base=$(brightness "$frames/before.xwd" | awk '{print $1}')
    mapfile -t dark < <(brightness "${files[@]}" |
        awk -v base="$base" '$1 < base * 0.65 {print $2}')
    n=${#dark[@]}
    dark_seen=$((dark_seen + n))
    if [ "$n" -gt 0 ]; then
        attacks=$((attacks + 1))
        if [ $attacks -le 12 ]; then
            keep_every=$(((n + 3) / 4))
            i=0
            for f in "${dark[@]}"; do
                if [ $((i % keep_every)) = 0 ]; then
                    kept=$((kept + 1))
                    keep "$f" "$(printf '%s/attack-%02d-%02d.png' "$out" "$turns" "$i")"
                fi
                i=$((i + 1))
            done
        fi
    fi
    rm -f "$frames"/last-*.xwd
    # The last six grabs, oldest first.
    i=0
    for f in "${files[@]: -6}"; do
        i=$((i + 1))
        mv "$f" "$frames/last-$i.xwd"
    done
    rm -f "${files[@]}"
}

# The window shows the board once it has had its first input: a click above the board.
DISPLAY=$display xdotool mousemove $((wx + ww / 2)) $((wy + 20)) click 1
sleep 1
grab "$frames/start.xwd"
keep "$frames/start.xwd" "$out/start.png"
rm -f "$frames/start.xwd"
grab "$frames/before.xwd"
grabber_loop &
grabber=$!

# One turn: the paths read from the board, each tried until the game takes one; when none is taken,
# every row, column and diagonal of three cells. True when the board changed.
try_path() {
    trace "$@"
    tries=$((tries + 1))
    sleep 0.3
    grab "$frames/after.xwd"
    if cmp -s "$frames/before.xwd" "$frames/after.xwd"; then
        rm -f "$frames"/g*.xwd # a refused path: nothing to keep
        return 1
    fi
    return 0
}
play_turn() {
    local p line start way
    while read -r p; do
        # shellcheck disable=SC2086
        try_path $p && return 0
    done < <(board_paths "$frames/before.xwd")
    for line in $(seq 0 5); do
        for start in 0 1 2 3; do
            for way in across down diagonal back; do
                case $way in
                across) try_path "$start" "$line" $((start + 1)) "$line" $((start + 2)) "$line" && return 0 ;;
                down) try_path "$line" "$start" "$line" $((start + 1)) "$line" $((start + 2)) && return 0 ;;
                diagonal)
                    [ "$line" -gt 3 ] && continue
                    try_path "$start" "$line" $((start + 1)) $((line + 1)) $((start + 2)) $((line + 2)) &&
                        return 0
                    ;;
                back)
                    [ "$line" -gt 3 ] && continue
                    try_path $((start + 2)) "$line" $((start + 1)) $((line + 1)) "$start" $((line + 2)) &&
                        return 0
                    ;;
                esac
                [ $SECONDS -ge $end ] && return 1
            done
        done
    done
    return 1
}

tries=0
died=0
end=$((SECONDS + seconds))
while [ $SECONDS -lt $end ] && [ $died = 0 ] && kill -0 "$game" 2>/dev/null; do
    play_turn || continue
    turns=$((turns + 1))
    # The turn's tiles fly and fall, the enemies attack and the end of the turn runs; then the
    # saved game is written (or, at the death, deleted).
    before_save=$(stat -c %.9Y.%i "$save" 2>/dev/null)
    for _ in $(seq 1 30); do
        sleep 0.2
        now_save=$(stat -c %.9Y.%i "$save" 2>/dev/null)
        [ "$now_save" != "$before_save" ] && break
    done
    sleep 0.5
    [ -n "$before_save" ] && [ ! -e "$save" ] && died=1
    sort_frames
    if [ $died = 1 ]; then
        # The last frames of the game.
        for f in "$frames"/last-*.xwd; do
            [ -e "$f" ] && keep "$f" "$out/death-$(basename "$f" .xwd | cut -d- -f2).png"
        done
        sleep 1
        break
    fi
    grab "$frames/before.xwd"
done
kill "$grabber" 2>/dev/null
wait "$grabber" 2>/dev/null
grabber=
grab "$frames/end.xwd"
keep "$frames/end.xwd" "$out/end.png"
echo "paths tried $tries, turns $turns, attacks $attacks, attack frames seen $dark_seen, kept $kept," \
    "died $died"
