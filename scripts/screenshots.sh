#!/usr/bin/env bash
# Takes the README's screenshots: starts the program under Xvfb with an
# empty home folder, opens the tutor design (Practice) and each stage from
# the Design and Visualize menus, and saves one picture per stage in docs/.
# Needs xvfb, xdotool and imagemagick (apt-get install xvfb xdotool imagemagick).
# Usage: scripts/screenshots.sh [build-folder] [stage ...]
#   stages: curve-of-areas profile seamline waterline cross-section angle 3d slice
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
shift || true
stages=("$@")
[ ${#stages[@]} -eq 0 ] && stages=(curve-of-areas profile seamline waterline cross-section angle 3d slice)

display=:97
Xvfb "$display" -screen 0 1600x1000x24 >/dev/null 2>&1 &
xvfb=$!
home=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$home"' EXIT
export DISPLAY=$display
sleep 1

# Menu positions on the 1600 x 1000 screen with the default font.
declare -A menu=([curve-of-areas]=103 [profile]=103 [seamline]=103 [waterline]=103
                 [cross-section]=103 [angle]=103 [3d]=165 [slice]=165)
declare -A item=([curve-of-areas]=51 [profile]=73 [seamline]=95 [waterline]=117
                 [cross-section]=139 [angle]=161 [3d]=33 [slice]=58)

for s in "${stages[@]}"; do
  HOME=$home "$build/quendrel" >/dev/null 2>&1 &
  app=$!
  sleep 3
  xdotool mousemove 122 81 click 1   # Practice: the tutor design
  sleep 2
  xdotool mousemove "${menu[$s]}" 8 click 1
  sleep 1
  xdotool mousemove "${menu[$s]}" "${item[$s]}" click 1
  sleep 3
  import -window root "docs/$s.png"
  kill $app 2>/dev/null || true
  wait $app 2>/dev/null || true
  echo "docs/$s.png"
done
