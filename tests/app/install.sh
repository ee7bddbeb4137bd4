#!/usr/bin/env bash
# install.sh BUILD: the game installed to ~/.local (by way of another prefix, so that nothing may point back into the
# build or at the first prefix) starts from any folder, finds its content, keeps its saved game in the XDG data folder
# apart from its own files, and quits cleanly when asked to; the menu entry and the icons are in place.
set -euo pipefail
trap 'echo "failed at line $LINENO"' ERR

build=$(readlink -f "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
mkdir -p home elsewhere
mv prefix home/.local
cd elsewhere

grep -qx "Exec=$scratch/prefix/bin/treadwing" ../home/.local/share/applications/treadwing.desktop
grep -qx "Icon=treadwing" ../home/.local/share/applications/treadwing.desktop
# The width and height in a PNG's header, as hexadecimal.
png_size() {
    od -An -tx1 -j16 -N8 "$1" | tr -d ' \n'
}
for size in 16 32 48 64 128 256 512; do
    test "$(png_size ../home/.local/share/icons/hicolor/${size}x$size/apps/treadwing.png)" = "$(printf %08x%08x $size $size)"
done

saves=$scratch/home/.local/share/treadwing
test ! -e "$saves"
unset DISPLAY WAYLAND_DISPLAY XDG_DATA_HOME
export HOME=$scratch/home SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
../home/.local/bin/treadwing 2>../log &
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
test -s "$saves/store.db"
test -z "$(ls -A)"
