#!/usr/bin/env bash
# damaged-files.sh BUILD: each file of a saved game, cut short or filled with noise, still lets the game start and play
# on without a fault. A damaged store or record file is kept under another name, and what the other files hold stays:
# the coins live in the store, so they outlive a damaged record file; a damaged journal gives back a frame it saved.
set -euo pipefail

build=$(readlink -f "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
playtest=("$build/playtest" --quiet --scene Kept)
cd "$scratch"

# A save that was closed, and one in the middle of play, killed in its second session so that the journal is still
# there. With the journal whole, a store file cut short may still hold all that was saved. The states that the second
# session may have left are learnt from a copy that plays it whole, up to the frame that the kill cut short: that frame
# may have saved before it died, and the killed run never gets to say what it left.
mkdir save
echo 0123456789abcdef0123456789abcdef >save/device-id
"${playtest[@]}" --data save saves --frames 300 >/dev/null 2>&1
cp -r save closed
cp -r save unbroken
second=(saves --choices 2 --frames 100)
"${playtest[@]}" --data unbroken "${second[@]}" --fingerprints whole-session >/dev/null 2>&1
words=$("${playtest[@]}" --data save "${second[@]}" --kill-at 90 2>/dev/null) || true
done=$(sed -n 's/^finished \([0-9]*\) frames$/\1/p' <<<"$words" | tail -1)
# Line N of the states is what a start finds after N - 1 frames.
head -n $((${done:-0} + 2)) whole-session >session
for file in store.db store.db-wal CardDataList.bin SavePartnerKey.bin device-id; do
    test -s "save/$file" || {
        echo "the save has no $file to damage"
        exit 1
    }
done

# coins SAVE: the coins that a start finds.
coins() {
    "${playtest[@]}" --data "$1" script <<<'item 2' 2>/dev/null | sed -n 's/.*"value":\([0-9]*\).*/\1/p'
}
cp -r save whole
coins_before=$(coins whole)

failures=0
# complain WHAT: counts a failure.
complain() {
    echo "$1"
    failures=$((failures + 1))
}

for path in closed/store.db save/store.db save/store.db-wal save/CardDataList.bin save/SavePartnerKey.bin \
    save/device-id; do
    file=$(basename "$path")
    for damage in cut noise; do
        what="$path $damage"
        rm -rf damaged
        cp -r "$(dirname "$path")" damaged
        size=$(stat -c %s "damaged/$file")
        if [[ $damage == cut ]]; then
            truncate -s $((size / 2)) "damaged/$file"
        else
            head -c "$size" /dev/urandom >"damaged/$file"
        fi
        [[ $file == store.db ]] || coins_after=$(coins damaged)
        report=$("${playtest[@]}" --data damaged saves --frames 30 2>/dev/null) || {
            complain "$what: the game did not play on: $report"
            continue
        }
        found=$(sed -n 's/.*"found":"\([0-9a-f]*\)".*/\1/p' <<<"$report")
        kept=$(test -f "damaged/$file.damaged" && echo yes || echo no)
        case $path in
            closed/* | *.bin)
                [[ $kept == yes ]] || complain "$what: the damaged file was not kept"
                ;;&
            save/store.db)
                [[ $kept == yes ]] || grep -qx "$found" session ||
                    complain "$what: the store was used, and gave $found, which no frame of the last session saves"
                ;;
            *-wal)
                grep -qx "$found" session ||
                    complain "$what: the start found $found, which no frame of the last session saves"
                ;;
            *.bin | *device-id)
                [[ $coins_after == "$coins_before" ]] || complain "$what: the coins went from $coins_before to $coins_after"
                ;;
        esac
    done
done
echo "damaged files: $((12 - failures)) passed, $failures failed"
((failures == 0))
