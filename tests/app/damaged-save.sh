#!/usr/bin/env bash
# damaged-save.sh BUILD: a damaged store is kept under another name, and the player is told until they answer.
set -euo pipefail

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
echo "this was a saved game once" >"$data/store.db"

"$1/playtest" --data "$data" script <<'END'
scene Studio
expect ui texts has {"text": "存档已损坏"}
tap DamagedSave/Card/Ok
expect shown DamagedSave == false
END
grep -q "a saved game once" "$data/store.db.damaged"
"$1/playtest" --data "$data" script <<<'expect shown DamagedSave == false'
