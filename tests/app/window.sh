#!/usr/bin/env bash
# window.sh BUILD: the game in a real window on a 1920x1080 display, with no window manager and with one. F11 fills the
# display and gives the window back; a resized window is drawn whole at its new shape; a part uncovered is shown again
# at once; a click after a resize lands on what it points at; a window wholly covered by another draws nothing; a
# window closed by force ends the game at once; a window asked for as large as the display, or larger, lies on it
# whole, with its frame. Each picture is held against what playtest draws at that size. Skips only where no X server
# starts.
set -Eeuo pipefail
trap 'echo "failed at line $LINENO"' ERR

build=$(readlink -f "$1")
source "$(dirname "$(readlink -f "$0")")/x-display.sh"
enter_scratch
start_display

playtest=("$build/playtest" --quiet)
# The agreement comes first on a fresh save, and stands still, so it can be held against playtest's picture of it.
reference() {
    printf 'until UserAgreementPanel/Card/Accept\nwait 2\nshot %s\nui\n' "$PWD/reference-$1.png" |
        "${playtest[@]}" --size "$1" script 2>/dev/null | tail -1 >"ui-$1.json"
}
drawing=()
for size in 1024x768 1280x720 1920x1080; do
    reference $size &
    drawing+=($!)
done
wait "${drawing[@]}"

# Two pictures are alike when, cut into 32 by 18 blocks, their blocks' colours differ by little. A picture drawn at
# another size and cropped, or not stretched to the window, differs by far more.
alike() {
    python3 - "$1" "$2" <<'PYTHON'
import struct, sys, zlib

def rows(path):
    data = open(path, "rb").read()
    width, height, depth, kind = struct.unpack(">IIBB", data[16:26])
    assert depth == 8 and kind in (2, 6), f"{path}: not an 8-bit RGB picture"
    channels = 3 if kind == 2 else 4
    packed, at = b"", 8
    while at < len(data):
        length, tag = struct.unpack(">I4s", data[at:at + 8])
        if tag == b"IDAT":
            packed += data[at + 8:at + 8 + length]
        at += 12 + length
    raw, stride, previous, out = zlib.decompress(packed), width * channels, bytearray(width * channels), []
    for y in range(height):
        kind_of_filter, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind_of_filter == 1: line[i] = (line[i] + left) & 255
            elif kind_of_filter == 2: line[i] = (line[i] + up) & 255
            elif kind_of_filter == 3: line[i] = (line[i] + (left + up) // 2) & 255
            elif kind_of_filter == 4:
                p = left + up - corner
                guess = min((abs(p - left), 0, left), (abs(p - up), 1, up), (abs(p - corner), 2, corner))[2]
                line[i] = (line[i] + guess) & 255
        out.append(line)
        previous = line
    return width, height, channels, out

def blocks(path):
    width, height, channels, lines = rows(path)
    sums = [[0, 0, 0, 0] for _ in range(32 * 18)]
    for y in range(0, height, 2):
        for x in range(0, width, 2):
            cell = sums[(y * 18 // height) * 32 + x * 32 // width]
            for c in range(3):
                cell[c] += lines[y][x * channels + c]
            cell[3] += 1
    return [[cell[c] / cell[3] for c in range(3)] for cell in sums]

first, second = blocks(sys.argv[1]), blocks(sys.argv[2])
difference = sum(abs(a - b) for one, other in zip(first, second) for a, b in zip(one, other)) / (len(first) * 3)
print(f"{sys.argv[1]} against {sys.argv[2]}: {difference:.1f}")
sys.exit(0 if difference < 12 else 1)
PYTHON
}

geometry() {
    xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

# await SIZE: until the window has that size, then a little longer for a frame drawn at it.
await() {
    for _ in $(seq 100); do
        [ "$(geometry)" = "$1" ] && break
        sleep 0.1
    done
    test "$(geometry)" = "$1"
    sleep 1.5
}

# looks_like SIZE: the window shows the agreement as playtest draws it at that size.
looks_like() {
    import -window "$window" "PNG24:$1-$manager.png"
    alike "$1-$manager.png" "reference-$1.png"
}

# The centre of a button, in pixels from the top left of a window of that size.
centre_of() {
    python3 -c '
import json, sys
for item in json.load(open(sys.argv[1]))["value"]["tappable"]:
    if item["path"].endswith(sys.argv[2]):
        x, y, w, h = item["rect"]
        print(x + w // 2, int(sys.argv[3]) - (y + h // 2))
        break' "ui-$1.json" "$2" "${1#*x}"
}

# on_display SIZE [--fullscreen]: a window asked for at that size lies wholly on the display, with the frame that a
# manager gives it; one opened full screen does so once F11 has given it back.
on_display() {
    "$build/treadwing" --data "data-$manager" --size "$@" 2>>"game-$manager.log" &
    game=$!
    pids+=($game)
    window=$(xdotool search --sync --onlyvisible --name 'Tread & Wing' | head -1)
    sleep 2
    if [ "${2:-}" = --fullscreen ]; then
        xdotool key --window "$window" F11
        sleep 2
    fi
    read -r x y width height <<<"$(xwininfo -id "$window" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')"
    read -r left right top bottom <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS |
        sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\)/\1 \2 \3 \4/p')"
    left=${left:-0} right=${right:-0} top=${top:-0} bottom=${bottom:-0}
    echo "asked $* under $manager: ${width}x$height at $x,$y, frame $left $right $top $bottom"
    test $((x - left)) -ge 0 -a $((y - top)) -ge 0
    test $((x + width + right)) -le 1920 -a $((y + height + bottom)) -le 1080
    kill -TERM $game
    wait $game
}

# ticks SECONDS: the processor's time that the game takes in that many seconds, in hundredths of a second.
ticks() {
    local before after
    before=$(awk '{ print $14 + $15 }' /proc/$game/stat)
    sleep "$1"
    after=$(awk '{ print $14 + $15 }' /proc/$game/stat)
    echo $((after - before))
}

# unseen: while another window covers the whole of the game's, the game draws nothing, and takes next to no processor.
unseen() {
    xmessage -geometry 1920x1080+0+0 covered &
    cover=$!
    pids+=($cover)
    sleep 2
    local spent
    spent=$(ticks 3)
    echo "covered under $manager: $spent hundredths of a second in 3 s"
    test "$spent" -lt 60
    kill $cover
    wait $cover || true
}

# uncovered: a part of the window uncovered by another window is shown again at once, not a few frames later when
# the next frame drawn is due. The other window has the keyboard, as when the player moves it over the game, and is
# of a colour that the game never shows; each time, the milliseconds until none of nine spots under it shows it or
# black.
uncovered() {
    local left top
    read -r left top <<<"$(xwininfo -id "$window" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x + 100, y + 100 }')"
    local waits
    waits=$(python3 - "$left" "$top" 300 200 8 <<'PYTHON'
import ctypes, ctypes.util, statistics, sys, time

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                          ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.c_void_p]
x11.XCreateSimpleWindow.restype = ctypes.c_ulong
x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                    ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
for name in ("XMapRaised", "XUnmapWindow"):
    getattr(x11, name).argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]


class Attributes(ctypes.Structure):
    _fields_ = [("background_pixmap", ctypes.c_ulong), ("background_pixel", ctypes.c_ulong),
                ("border_pixmap", ctypes.c_ulong), ("border_pixel", ctypes.c_ulong), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("event_mask", ctypes.c_long),
                ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("cursor", ctypes.c_ulong)]


x11.XChangeWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.POINTER(Attributes)]

left, top, width, height, rounds = (int(value) for value in sys.argv[1:6])
display = x11.XOpenDisplay(None)
root = x11.XDefaultRootWindow(display)
cover = x11.XCreateSimpleWindow(display, root, left, top, width, height, 0, 0, 0xFF00FF)
overridden = Attributes(override_redirect=1)
x11.XChangeWindowAttributes(display, cover, 1 << 9, ctypes.byref(overridden))  # CWOverrideRedirect
spots = [(left + width * i // 4, top + height * j // 4) for i in (1, 2, 3) for j in (1, 2, 3)]


def stale():
    image = x11.XGetImage(display, root, left, top, width, height, 0xFFFFFF, 2)  # ZPixmap
    pixels = [x11.XGetPixel(image, x - left, y - top) & 0xFFFFFF for x, y in spots]
    x11.XDestroyImage(image)
    return sum(pixel in (0xFF00FF, 0) for pixel in pixels)


waits = []
for _ in range(rounds):
    x11.XMapRaised(display, cover)
    x11.XSync(display, 0)
    x11.XSetInputFocus(display, cover, 1, 0)  # the player is at the other window
    time.sleep(0.6)
    x11.XUnmapWindow(display, cover)
    x11.XSync(display, 0)
    start = time.monotonic()
    while stale() and time.monotonic() - start < 2:
        time.sleep(0.001)
    waits.append(1000 * (time.monotonic() - start))
    time.sleep(0.3)
print(" ".join(f"{wait:.0f}" for wait in waits), f"median {statistics.median(waits):.0f}")
PYTHON
    )
    echo "uncovered under $manager, ms until shown again: $waits"
    test "${waits##* }" -lt 40
}

# killed: a window closed by force in a fight, where it draws every frame, ends the game at once and quietly, and the
# save is kept and free for the next start. The game waited for ever on the display that had gone, a core busy and
# its save held, so that the next start was refused.
killed() {
    "$build/treadwing" --data "data-$manager" --size 1280x720 --scene Chapter05 2>"killed-$manager.log" &
    game=$!
    pids+=($game)
    window=$(xdotool search --sync --onlyvisible --name 'Tread & Wing' | head -1)
    sleep 6
    xdotool windowkill "$window"
    for _ in $(seq 50); do
        kill -0 $game 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 $game 2>/dev/null; then
        echo "killed under $manager: the game goes on without its window, $(ticks 1) hundredths of a second each second"
        return 1
    fi
    local status=0
    wait $game || status=$?
    echo "killed under $manager: ended with status $status, saying: $(tail -1 "killed-$manager.log")"
    test $status -eq 0
    printf 'expect store HasReadAgreement == 1\n' | "${playtest[@]}" --data "data-$manager" script >/dev/null
}

play() {
    manager=$1
    if [ "$manager" = openbox ]; then
        openbox >/dev/null 2>&1 &
        openbox=$!
        pids+=($openbox)
        sleep 1
    fi
    "$build/treadwing" --data "data-$manager" --size 1024x768 2>"game-$manager.log" &
    game=$!
    pids+=($game)
    window=$(xdotool search --sync --onlyvisible --name 'Tread & Wing' | head -1)
    await 1024x768
    sleep 2
    looks_like 1024x768

    xdotool key --window "$window" F11
    await 1920x1080
    looks_like 1920x1080
    xdotool key --window "$window" F11
    await 1024x768
    looks_like 1024x768

    xdotool windowsize "$window" 1280 720
    await 1280x720
    looks_like 1280x720
    uncovered
    read -r x y <<<"$(centre_of 1280x720 Card/Accept)"
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 2
    unseen

    kill -TERM $game
    wait $game
    printf 'expect store HasReadAgreement == 1\n' | "${playtest[@]}" --data "data-$manager" script >/dev/null
    killed

    on_display 1920x1080
    on_display 2560x1440
    on_display 1920x1080 --fullscreen
    if [ "$manager" = openbox ]; then
        kill $openbox
    fi
}

play none
play openbox
echo "the window fills the display and follows its size, with no window manager and with one"
