#!/usr/bin/env bash
# Takes the README's screenshots: starts the program under Xvfb with an
# empty home folder, opens the tutor design (Practice) and each stage from
# the Design and Visualize menus, and saves one picture per stage in docs/.
# Needs xvfb, xdotool and imagemagick (apt-get install xvfb xdotool imagemagick).
# Usage: scripts/screenshots.sh [build-folder] [picture ...]
#   pictures: curve-of-areas profile seamline waterline cross-section body-plan
#             angle-sweep 3d 3d-oblique slice
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
shift || true
stages=("$@")
[ ${#stages[@]} -eq 0 ] && stages=(curve-of-areas profile seamline waterline cross-section body-plan
                                    angle-sweep 3d 3d-oblique slice)

display=:97
Xvfb "$display" -screen 0 1600x1000x24 >/dev/null 2>&1 &
xvfb=$!
home=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$home"' EXIT
export DISPLAY=$display
sleep 1

# Menu positions on the 1600 x 1000 screen with the default font.
declare -A menu=([curve-of-areas]=103 [profile]=103 [seamline]=103 [waterline]=103
                 [cross-section]=103 [body-plan]=103 [angle-sweep]=103 [3d]=165
                 [3d-oblique]=165 [slice]=165)
declare -A item=([curve-of-areas]=51 [profile]=73 [seamline]=95 [waterline]=117
                 [cross-section]=139 [body-plan]=139 [angle-sweep]=161 [3d]=33
                 [3d-oblique]=33 [slice]=58)

# Clicks a picture needs once its stage is open, at the controls' places on
# the screen (the window's board starts under its 19-pixel menu bar).
after_opening() {
  case $1 in
    body-plan) xdotool mousemove 872 127 click 1 ;;               # "Both"
    angle-sweep) xdotool mousemove 1142 196 click 1; sleep 1       # "Bow"
                 xdotool mousemove 1119 553 click 1 ;;             # "Draw"
    3d-oblique) xdotool keydown shift
                xdotool mousemove 1194 434 click 1 click 1         # yaw 50°
                xdotool mousemove 1191 484 click 1                 # pitch 25°
                xdotool keyup shift ;;
  esac
}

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
  after_opening "$s"
  sleep 2
  # The stage window fills the top left of the screen: 1280 × 787 with its
  # menu bar.
  import -window root -crop 1280x787+0+0 +repage "docs/$s.png"
  kill $app 2>/dev/null || true
  wait $app 2>/dev/null || true
  echo "docs/$s.png"
done
