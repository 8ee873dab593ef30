#!/bin/sh
# Regenerates tests/game/golden/turn-hashes.txt: the per-turn state hashes of the headless bot on fixed
# seeds. Run it only when a rule change is meant to change play, and say why in the commit.
# Usage: tools/sim/regen-golden.sh [build-directory]   (default: build)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-"$root/build"}
cmake --build "$build" --target murkholt-sim
sim="$build/murkholt-sim"
out="$root/tests/game/golden/turn-hashes.txt"
tmp="$out.tmp"
{
    echo "# Per-turn state hashes of the headless bot. Lines: run <seed> <mode> <difficulty> <max turns>,"
    echo "# then turnhash <seed> <turn> <hash>. Regenerate with tools/sim/regen-golden.sh."
    for run in "11 classic 0 200" "12 classic 1 200" "13 classic 3 200" "14 rudazad-ireroz 1 100" "15 rizered-eded 2 200"; do
        set -- $run
        echo "run $1 $2 $3 $4"
        "$sim" --seed "$1" --games 1 --mode "$2" --difficulty "$3" --max-turns "$4" --turn-hashes | grep '^turnhash'
    done
} > "$tmp"
mv "$tmp" "$out"
echo "wrote $out"
