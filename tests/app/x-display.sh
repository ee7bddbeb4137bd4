# x-display.sh, sourced by the tests of the real window: their scratch folder and their X server.

# Makes a scratch folder and goes into it. On the way out, whatever was started is ended, last first (the game, then
# the window manager, then the display); whatever does not end at once is killed; then the folder goes.
enter_scratch() {
    scratch=$(mktemp -d)
    pids=()
    trap end_all EXIT
    trap 'exit 1' INT TERM
    cd "$scratch"
}

end_all() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || continue
        for _ in $(seq 30); do
            kill -0 "${pids[i]}" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$scratch"
}

# Starts an X server with a 1920x1080 screen, adds it to `pids` and points DISPLAY at it, with no sound. Where none
# starts, the test is skipped.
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
