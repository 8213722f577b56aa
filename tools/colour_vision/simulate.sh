#!/bin/sh
# Shows a PNG shot as eyes without one of the three cone types see it (dichromacy, severity 1,
# the matrices of Machado, Oliveira and Fernandes 2009, applied to linear RGB), so a screen can
# be checked for colours that only hue tells apart.
#
#   tools/colour_vision/simulate.sh shot.png      # writes shot-deuteranopia.png and the others
set -eu
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "usage: $0 SHOT.png" >&2
  exit 2
fi
in=$1
base=${in%.png}
simulate() {
  convert "$in" -colorspace RGB -color-matrix "$2" -colorspace sRGB "$base-$1.png"
  echo "$base-$1.png"
}
simulate protanopia "0.152286 1.052583 -0.204868  0.114503 0.786281 0.099216  -0.003882 -0.048116 1.051998"
simulate deuteranopia "0.367322 0.860646 -0.227968  0.280085 0.672501 0.047413  -0.011820 0.042940 0.968881"
simulate tritanopia "1.255528 -0.076749 -0.178779  -0.078411 0.930809 0.147602  0.004733 0.691367 0.303900"
