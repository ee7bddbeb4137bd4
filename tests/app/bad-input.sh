#!/usr/bin/env bash
# bad-input.sh BUILD: whatever keeps a program from starting gives one line that names the cause, and a non-zero exit.
set -uo pipefail

build=$(readlink -f "$1")
scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
cd "$scratch"
unset DISPLAY WAYLAND_DISPLAY
export XDG_DATA_HOME=$scratch/home SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
status=0

# refuses CAUSE COMMAND...
refuses() {
    local cause=$1 said code
    shift
    said=$(timeout 60 "$@" 2>&1 >/dev/null </dev/null)
    code=$?
    if [ $code != 1 ] || [ "$(wc -l <<<"$said")" != 1 ] || [[ $said != *"$cause"* ]]; then
        printf '%s\n  should fail with one line about "%s", but ended with %s and said:\n%s\n' "$*" "$cause" $code "$said"
        status=1
    fi
}

echo '{ "touchInput": ' >cut.json
echo '{ "tuchInput": true }' >misspelt.json
mkdir -p busy blocked/store.db
mkdir -m 555 read-only

for program in treadwing playtest; do
    run=("$build/$program")
    if [ $program = playtest ]; then
        run+=(script)
    fi
    refuses --bogus "${run[@]}" --bogus
    refuses --size "${run[@]}" --size
    refuses "not 0x540" "${run[@]}" --size 0x540
    refuses absent.json "${run[@]}" --settings absent.json
    refuses cut.json "${run[@]}" --settings cut.json
    refuses tuchInput "${run[@]}" --settings misspelt.json
    refuses "cannot write to the data folder" "${run[@]}" --data cut.json/data
    refuses "in use by another copy" flock busy/lock "${run[@]}" --data busy
    refuses store.db "${run[@]}" --data blocked
    refuses '--scene: there is no scene "Chapter99"' "${run[@]}" --scene Chapter99
    if [ ! -w read-only ]; then
        refuses "cannot write to the data folder" "${run[@]}" --data read-only
    fi
done

refuses display env -u SDL_VIDEODRIVER "$build/treadwing"
refuses display env -u SDL_VIDEODRIVER DISPLAY=:4242 "$build/treadwing"
refuses "dance is unknown" "$build/playtest" dance
refuses --clock "$build/playtest" --clock 2027-02-30T10:00:00 script

# The game looks for its content beside itself.
mkdir broken
cp -rL "$build/treadwing" "$build/content" broken
echo '{ "firstScene": "Broken" }' >broken/content/config/game.json
echo '{ "children": [{ "Nonsense": {} }] }' >broken/content/scenes/Broken.json
refuses "scenes/Broken.json: children[0].Nonsense" broken/treadwing
refuses "scenes/Broken.json: children[0].Nonsense" "$build/playtest" --content broken/content script

# A script's failure must reach its caller, even through a kill.
printf 'expect store coins == 1\nkill\n' >failing.playtest
refuses "line 1 failed" "$build/playtest" --quiet --scene Studio script failing.playtest

exit $status
