#!/bin/sh
# Makes the pictures of the README's section on shapes: one maze of each shape with its answer,
# from fixed seeds. Run from the top of the checkout after a build:
#   sh docs/shapes/make-pictures.sh [path of quirkwall-make]
set -eu
make=${1:-build/cli/quirkwall-make}
out=docs/shapes
"$make" --shape rect --size 16x12 --kind backtracker --seed 24 --answer-key -o "$out/rect.png"
"$make" --shape hex --size 14x10 --seed 24 --answer-key -o "$out/hex.png"
"$make" --shape triangle --size 26x11 --seed 24 --answer-key -o "$out/triangle.png"
"$make" --shape circle --size 8 --seed 24 --answer-key -o "$out/circle.png"
