#!/usr/bin/env bash
# kills.sh BUILD [KILLS [FULL]]: the saved game outlives SIGKILL at random moments of purchases, level-ups, payouts and
# card saves, each aimed at a frame that saves something. A killed run must leave what its last finished frame saved,
# or what the frame that the kill cut short saved if it got so far, and the next start must play on from there without
# a fault. Then FULL more kills on a small disk that fills up on the way: the save may stop at any earlier frame, and
# the next start must work while the disk is still full, again once there is room, and once more after the disk has
# filled up again. ./test kills 50 and
# 10 times; a long run is
#
#     tests/app/kills.sh build 1000 200
#
# Each run starts from a fresh save. KILL_SEED chooses the moments (the same ones every time unless changed). The small
# disk is a tmpfs in a mount namespace of the script's own: no root is needed where user namespaces are allowed.
set -euo pipefail

if [[ -z ${KILLS_IN_NAMESPACE:-} ]]; then
    export KILLS_IN_NAMESPACE=1
    for namespace in "unshare --mount --propagation private" "unshare --user --map-root-user --mount"; do
        if $namespace true 2>/dev/null; then
            exec $namespace "$0" "$@"
        fi
    done
    KILLS_IN_NAMESPACE=none
fi

build=$(readlink -f "$1")
kills=${2:-50}
full_kills=${3:-10}
frames=300
choices=5 # runs of different deeds; each is played once whole to learn its states
RANDOM=${KILL_SEED:-1}

scratch=$(mktemp -d)
trap 'umount -q "$scratch/disk" 2>/dev/null || true; rm -rf "$scratch"' EXIT
playtest=("$build/playtest" --quiet --scene Kept)
failures=0
declare -A offsets

# fresh DIR: an empty save with a fixed device id, so that every run stores the same bytes.
fresh() {
    rm -rf "$1"
    mkdir -p "$1"
    echo 0123456789abcdef0123456789abcdef >"$1/device-id"
}

# fail WHAT: counts a failure, and keeps the save to look at.
fail() {
    echo "$1"
    failures=$((failures + 1))
    local kept
    kept=$(mktemp -d /tmp/killed-save-XXXXXX)
    cp -r "$save/." "$kept" && echo "the save is kept in $kept"
}

# kill_once SAVE: plays a random run of deeds on the save and kills it. Sets choice, done (the frames that it said it
# had finished) and states.
kill_once() {
    choice=$((RANDOM % choices + 1))
    states="$scratch/states-$choice"
    local saving at words status=0
    mapfile -t saving <"$scratch/saving-$choice"
    at=${saving[RANDOM % ${#saving[@]}]}
    words=$("${playtest[@]}" --data "$1" saves --choices "$choice" --frames "$frames" --kill-at "$at" 2>/dev/null) ||
        status=$?
    done=$(sed -n 's/^finished \([0-9]*\) frames$/\1/p' <<<"$words" | tail -1)
    done=${done:-0}
    what="deeds $choice, killed in frame $at after $done had finished"
    ((status == 137)) || fail "$what: the run was not killed but ended with $status"
}

# start_again SAVE: plays on from the save; sets found to the state that the start found. Fails when the start does.
start_again() {
    local report
    report=$("${playtest[@]}" --data "$1" saves --choices "$choice" --frames 20 2>"$scratch/log") || {
        fail "$what: the next start failed with $report"
        tail -5 "$scratch/log"
        return 1
    }
    found=$(sed -n 's/.*"found":"\([0-9a-f]*\)".*/\1/p' <<<"$report")
}

# found_among FROM TO: answers whether the state found is on those lines of the states. Line N is what a start finds
# after N - 1 frames.
found_among() {
    # Not grep -q: stopping at the first match would kill sed, and the pipe would fail.
    sed -n "$1,$2p" "$states" | grep -x "$found" >/dev/null
}

for choice in $(seq "$choices"); do
    fresh "$scratch/whole"
    "${playtest[@]}" --data "$scratch/whole" saves --choices "$choice" --frames "$frames" \
        --fingerprints "$scratch/states-$choice" >/dev/null 2>&1
    # The frames that saved something, counted from 0: the kills are aimed at those.
    awk 'NR > 1 && $0 != last { print NR - 2 } { last = $0 }' "$scratch/states-$choice" >"$scratch/saving-$choice"
done

save="$scratch/save"
for run in $(seq "$kills"); do
    fresh "$save"
    kill_once "$save"
    start_again "$save" || continue
    # The frame that was running may have been saved.
    if found_among $((done + 1)) $((done + 1)); then
        offsets[0]=$((${offsets[0]:-0} + 1))
    elif found_among $((done + 2)) $((done + 2)); then
        offsets[1]=$((${offsets[1]:-0} + 1))
    else
        fail "$what: the next start found $found, which no frame near the kill saved"
    fi
done
echo "kills whose next start found the last frame that the run said it had finished: ${offsets[0]:-0}," \
    "the one after it: ${offsets[1]:-0}"

if [[ $KILLS_IN_NAMESPACE == none ]]; then
    echo "no mount namespace can be had here: the full disk is not tried"
    full_kills=0
fi
mkdir -p "$scratch/disk"
save="$scratch/disk/save"
stopped=0
for run in $(seq "$full_kills"); do
    mount -t tmpfs -o size=256k tmpfs "$scratch/disk"
    fresh "$save"
    # Room for a few dozen frames' worth of journal, or less.
    head -c $((200 * 1024 - RANDOM % 64 * 1024)) /dev/zero >"$scratch/disk/filler" 2>/dev/null || true
    kill_once "$save"
    head -c 1M /dev/zero >>"$scratch/disk/filler" 2>/dev/null || true
    if start_again "$save"; then
        if ! found_among 1 $((done + 2)); then
            fail "$what: on a full disk, the next start found $found, which no frame before the kill saved"
        elif [[ $found != "$(sed -n "$((done + 1))p" "$states")" ]]; then
            stopped=$((stopped + 1))
        fi
        rm "$scratch/disk/filler"
        # A game that was closed as it should be left no journal behind to start from.
        start_again "$save" && { head -c 1M /dev/zero >"$scratch/disk/filler" 2>/dev/null || true; }
        start_again "$save" || true
    fi
    umount "$scratch/disk"
done
echo "kills on a small disk: $full_kills, of which $stopped had stopped saving before the kill"

echo "kills: $((kills + full_kills - failures)) passed, $failures failed"
((failures == 0))
