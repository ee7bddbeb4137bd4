#!/usr/bin/env bash
# kills.sh BUILD [KILLS [FRAMES]]: the saved game outlives SIGKILL at random moments of purchases, level-ups, payouts and
# card saves, each aimed at a frame that saves something. A killed run must leave what its last finished frame saved, or what the frame that the kill cut short
# saved if it got so far, and the next start must play on from there without a fault. ./test kills 50 times; a long run is
#
#     tests/app/kills.sh build 1000
#
# Each run starts from a fresh save. KILL_SEED chooses the moments (the same ones every time unless changed).
set -euo pipefail

build=$(readlink -f "$1")
kills=${2:-50}
frames=${3:-300}
choices=5     # runs of different deeds; each is played once whole to learn its states
RANDOM=${KILL_SEED:-1}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
playtest=("$build/playtest" --quiet --scene Kept)

# fresh DIR: an empty save with a fixed device id, so that every run stores the same bytes.
fresh() {
    rm -rf "$1"
    mkdir -p "$1"
    echo 0123456789abcdef0123456789abcdef >"$1/device-id"
}

for choice in $(seq "$choices"); do
    fresh "$scratch/whole"
    "${playtest[@]}" --data "$scratch/whole" saves --choices "$choice" --frames "$frames" \
        --fingerprints "$scratch/states-$choice" 2>/dev/null >/dev/null
    # The frames that saved something, counted from 0: the kills are aimed at those.
    awk 'NR > 1 && $0 != last { print NR - 2 } { last = $0 }' "$scratch/states-$choice" >"$scratch/saving-$choice"
done

declare -A offsets
failures=0
for run in $(seq "$kills"); do
    choice=$((RANDOM % choices + 1))
    mapfile -t saving <"$scratch/saving-$choice"
    at=${saving[RANDOM % ${#saving[@]}]}
    states="$scratch/states-$choice"
    fresh "$scratch/save"
    status=0
    words=$("${playtest[@]}" --data "$scratch/save" saves --choices "$choice" --frames "$frames" --kill-at "$at" \
        2>/dev/null) || status=$?
    done=$(sed -n 's/^finished \([0-9]*\) frames$/\1/p' <<<"$words" | tail -1)
    done=${done:-0}
    if ((status != 137)); then
        echo "run $run (deeds $choice, frame $at): the run was not killed but ended with $status"
        failures=$((failures + 1))
        continue
    fi
    status=0
    report=$("${playtest[@]}" --data "$scratch/save" saves --choices "$choice" --frames 20 --check "$states" \
        2>"$scratch/log") || status=$?
    found=$(sed -n 's/.*"found":"\([0-9a-f]*\)".*/\1/p' <<<"$report")
    # Line N of the states is what a start finds after N - 1 frames. The frame that was running may have been saved.
    offset=$(sed -n "$((done + 1)),$((done + 2))p" "$states" | grep -nx -m1 "${found:-none}" | cut -d: -f1 || true)
    if ((status != 0)) || [[ -z $offset ]]; then
        echo "run $run (deeds $choice, frame $at): the next start found ${found:-nothing} and said: $report"
        tail -5 "$scratch/log"
        cp -r "$scratch/save" "$scratch/../killed-save-$run" && echo "the save is kept in $scratch/../killed-save-$run"
        failures=$((failures + 1))
        continue
    fi
    offsets[$((offset - 1))]=$((${offsets[$((offset - 1))]:-0} + 1))
done

summary=""
for offset in $(printf '%s\n' "${!offsets[@]}" | sort -n); do
    summary+=" $offset:${offsets[$offset]}"
done
echo "frames saved after the last that the killed run said it had finished, and how many starts found that many:$summary"
echo "kills: $((kills - failures)) passed, $failures failed"
((failures == 0))
