#!/usr/bin/env bash
# monkey.sh BUILD: a few short monkey runs, from a fresh and from an advanced save, pass; a run gives the same
# checksum every time, drawn or not; and a batch of seeds fails when any of its runs fails.
set -euo pipefail
trap 'echo "failed at line $LINENO"' ERR

playtest=("$(readlink -f "$1")/playtest" --quiet)

# checksum OPTIONS...: the checksum of a passing monkey run.
checksum() {
    "${playtest[@]}" "$@" | tail -1 | jq -er 'select(.faults == 0 and .stuck == false) | .checksum'
}

for seed in 1 2 3; do
    checksum --seed "$seed" monkey 3 >/dev/null
done
checksum --seed 4 monkey 2 --save advanced >/dev/null

# Small, so that drawing each frame is quick; the monkey's taps depend on the size.
same=(--size 320x180 --seed 1 monkey 1.5 --save advanced)
undrawn=$(checksum "${same[@]}")
test "$(checksum "${same[@]}")" = "$undrawn"
test "$(checksum --draw "${same[@]}")" = "$undrawn"

# A stand-in for the game that fails only the first run, which ends before the others.
stand_in=$(mktemp -d)
trap 'rm -rf "$stand_in"' EXIT
printf '%s\n' '#!/bin/sh' \
    'echo "{\"stuck\": false, \"faults\": 0, \"errors\": 0, \"minutes\": 1}"' \
    '[ "$2" = 1 ] && [ "$6" = fresh ] && exit 1' \
    'sleep 0.3' >"$stand_in/playtest"
chmod +x "$stand_in/playtest"
if TMPDIR=$stand_in "$(dirname "$0")/../../tools/monkey-seeds" "$stand_in/playtest" 1 2 >/dev/null 2>&1; then
    echo "a batch with a failed run passed"
    exit 1
fi
