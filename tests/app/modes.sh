#!/usr/bin/env bash
# modes.sh BUILD: what playtest's view, gallery and check leave behind and report.
set -euo pipefail
trap 'echo "failed at line $LINENO"' ERR

game=$(readlink -f "$(dirname "$0")/../..")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$(dirname "$0")/../scenarios/playtest/content" "$scratch"
playtest=("$(readlink -f "$1")/playtest" --overlay content --size 160x90)
cd "$scratch"

# fails COMMAND...: prints its output, and succeeds only if it does not.
fails() {
    ! "$@"
}

"${playtest[@]}" view models/hopper rest.png --state Rest --frames 3
"${playtest[@]}" view models/hopper hop.png --state Hop --frames 3
"${playtest[@]}" view models/hopper again.png --state Hop --frames 3
cmp hop.png again.png
fails cmp -s rest.png hop.png
fails "${playtest[@]}" view models/hopper none.png --state Swim | grep '"error":"the animator has no state Swim"'

"${playtest[@]}" gallery pictures --match PanelSample | grep '"pictures":1,"faults":0'
test -s pictures/PanelSample.png
"${playtest[@]}" gallery pictures --match Panel | grep '"faults":0'
# A boss's animator calls a part that the studio strips, as his throws: its pictures stand without it.
"${playtest[@]}" gallery pictures --only bosses --match BossFly/Attack2 | grep '"pictures":1,"faults":0'

# A class that a template names through a parameter, as "${kind}", is placed; the same name in another field is not.
unplaced() {
    "${playtest[@]}" check | tail -1 | python3 -c 'import json, sys; print("\n".join(json.load(sys.stdin)["unplaced"]))'
}
kind=$(unplaced | sed -n 1p)  # sed reads to the end: head would break the pipe
other=$(unplaced | sed -n 2p)
mkdir -p content/templates/kinds
echo '{ "params": { "kind": "Transform", "label": "" }, "${kind}": {} }' >content/templates/kinds/any.json
echo "{ \"base\": \"kinds/any\", \"with\": { \"kind\": \"$kind\", \"label\": \"$other\" } }" >content/templates/kinds/one.json
fails grep -qx "$kind" <(unplaced)
grep -qx "$other" <(unplaced)
rm -r content/templates/kinds

# What a chapter uses: the bases that its parameters choose, templates, animators and weathers that it names, the
# decoration that its records rebuild, and all that those use in turn.
mkdir -p content/templates/pickups content/templates/Weather content/animators
for name in unchosen chosen named animated; do echo '{}' >content/templates/pickups/probe_$name.json; done
echo '{}' >content/templates/Weather/ProbeFog.json
echo '{ "params": { "look": "pickups/probe_unchosen" }, "children": [{ "base": "$look" }] }' \
    >content/templates/pickups/probe.json
echo '{ "states": { "Idle": { "Probe": "@pickups/probe_animated" } } }' >content/animators/probe.json
cat >content/scenes/Chapter30.json <<'SCENE'
{ "children": [
    { "base": "pickups/probe", "with": { "look": "pickups/probe_chosen" } },
    { "Probe": { "drop": "@pickups/probe_named" }, "Animator": "probe",
      "SingleWeather": { "data": [{ "type": "ProbeFog", "rate": 1 }] },
      "DoRecord": { "recordDataList": [{ "prefabId": 3030 }] } }
] }
SCENE
"${playtest[@]}" uses | tail -1 | python3 -c '
import json, sys
report = json.load(sys.stdin)
uses = {name: scenes for name, scenes in report["uses"].items() if "robe" in name}
assert uses == {"pickups/probe": [30], "pickups/probe_chosen": [30], "pickups/probe_unchosen": [],
                "pickups/probe_named": [30], "pickups/probe_animated": [30], "Weather/ProbeFog": [30]}, uses
assert 30 in report["uses"]["world/decor/Scene_C1/Sc01_zs_Campfire"]
assert "pickups/probe_unchosen" in report["unused"] and "pickups/probe" not in report["unused"]
assert report["goals"]["Reach_End"], report["goals"]'
rm -r content/templates content/animators content/scenes/Chapter30.json

# The capture gives a scene's records back with a place on a page of light for each model, and the build's bake paints
# that page. A record with fewer places than its template has renderers fails the check.
cat >content/scenes/Chapter31.json <<'SCENE'
{ "children": [{ "DoRecord": { "recordDataList": [
    { "prefabId": 3030, "position": [0, 0, 10], "childData": [{}] }, { "prefabId": 10000, "childData": [{}] }
] } }] }
SCENE
fails "${playtest[@]}" check | grep -q 'scenes/Chapter31: record 0 (id 3030, .*) holds 1 of its template.s 2 renderers'
"${playtest[@]}" record Chapter31 | tail -1 | python3 -c '
import json, sys
report = json.load(sys.stdin)
records = report["recordDataList"]
assert report["pages"] == 1 and [record["prefabId"] for record in records] == [10000, 3030], report
places = [[child["lightmap"]["lightmapIndex"] for child in record["childData"]] for record in records]
assert places == [[0], [0, -1]], places
assert 3030 in report["templates"] and 3002 not in report["templates"], report["templates"]'
"${playtest[@]}" bake baked | grep -q '"Chapter31":0'
sed -i 's/"childData": \[{}\]/"childData": [{ "lightmap": { "lightmapIndex": 0, "lightmapTilingOffset": [0.01, 0.01, 0.5, 0.5] } }, {}]/' \
    content/scenes/Chapter31.json
"${playtest[@]}" bake baked | grep -q '"Chapter31":1'
test -s baked/lightmaps/Chapter31-0.png
rm -r content/scenes/Chapter31.json baked

echo '{ "Modle": [] }' >content/models/misspelt.json
fails "${playtest[@]}" check | grep '"errors":\[.*models/misspelt.json: Modle.*"unplaced":\['

# A line at error level fails a chapter and the campaign, even when they are won: here a sign that asks to lay its
# materials over others has none.
mkdir -p content/templates/meadow
sed '0,/^{/s//{ "VeskoRenderQueue": {},/' "$game/content/templates/meadow/signpost.json" \
    >content/templates/meadow/signpost.json
fails "${playtest[@]}" chapter 0 | grep '"won":true.*"errors":[1-9].*"first_errors":{".*材质球'
fails "${playtest[@]}" campaign --chapters 1 | grep '"won":1,.*"errors":[1-9]'
rm -r content/templates
