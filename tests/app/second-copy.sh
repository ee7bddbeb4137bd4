#!/usr/bin/env bash
# second-copy.sh BUILD: a second copy of the game started on a data folder in use tells the player so in a box of its
# own, as one started from a desktop has no terminal; closed, the box ends the game with the same code and line as a
# terminal has. Skips only where no X server starts.
set -Eeuo pipefail
trap 'echo "failed at line $LINENO"' ERR

build=$(readlink -f "$1")
source "$(dirname "$(readlink -f "$0")")/x-display.sh"
enter_scratch
start_display

# The first copy holds the folder's lock.
mkdir busy
exec 4>busy/lock
flock 4

"$build/treadwing" --data busy 2>said &
game=$!
pids+=($game)
# The window with the game's title, as "X Y WIDTH HEIGHT"; empty while there is none.
geometry() {
    xwininfo -root -tree | awk '/"[^"]*Tread & Wing"/ { split($(NF - 1), at, "+"); split(at[1], size, "x");
                                                        print at[2], at[3], size[1], size[2]; exit }'
}
box=""
for _ in $(seq 100); do
    box=$(geometry)
    [ -n "$box" ] && break
    sleep 0.1
done
echo "the box: ${box:-none}"
test -n "$box"
kill -0 $game
grep -q "in use by another copy of the game" said

# Its one button, OK, stands in the middle of its foot.
read -r x y width height <<<"$box"
xdotool mousemove $((x + width / 2)) $((y + height - 40)) click 1
# A click that missed the button leaves the box up: that fails here, not at the test's time limit.
for _ in $(seq 100); do
    kill -0 $game 2>/dev/null || break
    sleep 0.1
done
if kill -0 $game 2>/dev/null; then
    echo "the box stayed up after its button was clicked"
    exit 1
fi
code=0
wait $game || code=$?
test $code = 1
test "$(wc -l <said)" = 1
echo "a second copy tells the player in a box, and ends with code 1 once it is closed"
