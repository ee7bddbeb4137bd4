# x-display.sh, sourced by the tests of the real window: start_display starts an X server with a 1920x1080 screen,
# writing its files into the current folder, adds it to the caller's `pids` and points DISPLAY at it, with no sound.
# Where none starts, the test is skipped.
start_display() {
    exec 3>display
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 2>xvfb.log &
    pids+=($!)
    exec 3>&-
    for _ in $(seq 50); do
        [ -s display ] && break
        sleep 0.1
    done
    if [ ! -s display ]; then
        echo "skipped: no X server starts here"
        tail -3 xvfb.log
        exit 77
    fi
    export DISPLAY=:$(cat display)
    unset WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER
    export ALSOFT_DRIVERS=null
}
