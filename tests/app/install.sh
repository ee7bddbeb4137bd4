#!/usr/bin/env bash
# install.sh BUILD: the installed game starts from any folder, finds its content through a moved prefix, keeps its
# saved game in the XDG data folder, and quits cleanly when asked to; the menu entry and the icons are in place.
set -euo pipefail
trap 'echo "failed at line $LINENO"' ERR

build=$(readlink -f "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
# Nothing may point back into the build or at the prefix it was installed to.
mv prefix moved
mkdir elsewhere
cd elsewhere

grep -qx "Exec=$scratch/prefix/bin/treadwing" ../moved/share/applications/treadwing.desktop
grep -qx "Icon=treadwing" ../moved/share/applications/treadwing.desktop
# The width and height in a PNG's header, as hexadecimal.
png_size() {
    od -An -tx1 -j16 -N8 "$1" | tr -d ' \n'
}
for size in 16 32 48 64 128 256 512; do
    test "$(png_size ../moved/share/icons/hicolor/${size}x$size/apps/treadwing.png)" = "$(printf %08x%08x $size $size)"
done

unset DISPLAY WAYLAND_DISPLAY
export XDG_DATA_HOME=$scratch/home SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
../moved/bin/treadwing 2>../log &
game=$!
# SDL turns a terminating signal into a request to quit, as closing the window does.
sleep 3
kill -0 $game
kill -TERM $game
status=0
wait $game || status=$?
if [ $status != 0 ]; then
    echo "the installed game ended with $status; its log ends:"
    tail -5 ../log
    exit 1
fi
test -s "$XDG_DATA_HOME/treadwing/store.db"
test -z "$(ls -A)"
