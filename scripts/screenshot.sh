#!/usr/bin/env bash
# Takes docs/screenshot.png: the window after a search from node 0 to node 39.
# The program runs on an X server of its own (Xvfb), driven with xdotool the
# way a user drives it, and ImageMagick cuts the window out of the screen.
# Builds the program first, as scripts/run.sh does (in build/, or BUILD_DIR
# when that is set); Xvfb, xdotool and ImageMagick come from the test list.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=$("$top/scripts/build-program.sh")
"$top/scripts/install-deps.sh" "$top/scripts/packages-test.txt"

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Runs the command given until it succeeds, for at most 30 seconds.
wait_for() {
  local what=$1
  shift
  local deadline=$((SECONDS + 30))
  until "$@"; do
    if ((SECONDS >= deadline)); then
      echo "screenshot.sh: gave up waiting for $what" >&2
      exit 1
    fi
    sleep 0.05
  done
}

# Xvfb picks a free display number itself and writes it to fd 3 once it
# accepts connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for "Xvfb" test -s "$work/display"
DISPLAY=":$(cat "$work/display")"
export DISPLAY

# A runtime folder of its own, out of the way of the desktop's.
mkdir -m 700 "$work/runtime"
env -u QT_SCALE_FACTOR QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" "$program" &
pids+=($!)

windows_titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }
main_window_shown() { [ -n "$(windows_titled 'Dijkstra Demo')" ]; }
wait_for "the window" main_window_shown
window=$(windows_titled 'Dijkstra Demo' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"

# Whether the window's pixel at (x, y) has the colour given as RRGGBB.
pixel_is() {
  [[ $(import -window root -crop "1x1+$((X + $1))+$((Y + $2))" -depth 8 txt:-) == *"#$3 "* ]]
}
# Presses button $3 over map point ($1, $2); the map starts at (10, 10) of
# the window.
press() { xdotool mousemove $((X + 10 + $1)) $((Y + 10 + $2)) click "$3"; }

# A marker centred on a node has its bottom border 11 pixels below the node.
press 10 10 1
wait_for "the source marker on node 0" pixel_is 20 31 FF8080
press 500 310 3
wait_for "the destination marker on node 39" pixel_is 510 331 80FF80

xdotool mousemove $((X + 64)) $((Y + 412)) click 1
box_open() { box=$(windows_titled 'Dijkstra Demo' | grep -vx "$window" | head -n 1); [ -n "$box" ]; }
wait_for "the time box" box_open
box_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$box" ]; }
wait_for "the time box to take the focus" box_focused
xdotool key Return
route_drawn() { ! box_open && pixel_is 102 20 FF0000; }
wait_for "the route" route_drawn

mkdir -p "$top/docs"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -strip "$top/docs/screenshot.png"
echo "Saved $top/docs/screenshot.png"
