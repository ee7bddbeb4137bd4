#!/usr/bin/env bash
# monkey.sh BUILD: a few short monkey runs, from a fresh and from an advanced save, pass; and a run gives the same
# checksum every time, drawn or not.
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
