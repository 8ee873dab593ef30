#!/bin/sh
# Takes every screenshot of the scripts in this folder into DIR (default: shots), with the
# murkholt-shot of the build folder BUILD (default: build).
set -e
here=$(dirname "$0")
dir=${1:-shots}
build=${2:-build}
mkdir -p "$dir"
for script in board-trace game-menu stats tooltip offer-levelup offer-shop offer-upgrade banner banner-next achievements achievements-scrolled; do
    "$build/murkholt-shot" --seed 7 --frames 20 "$dir/$script.png" "$here/$script.txt"
done
# The horizontal layout in both challenge modes: the score and turn lines under the skill row.
"$build/murkholt-shot" --seed 7 --mode rudazad-ireroz --panel 3 --size 1280x650 --frames 20 "$dir/horizontal-rudazad-ireroz.png"
"$build/murkholt-shot" --seed 7 --mode rizered-eded --panel 3 --size 1280x650 --frames 20 "$dir/horizontal-rizered-eded.png"
