#!/usr/bin/env bash
# tests/scripts/ui/level/leveleditor/EditorStore.sh <game> <data folder>: the editor mode keeps its test plays' profile in
# a store of its own beside the game's, and leaves the player's store alone.
set -euo pipefail
game=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
XDG_DATA_HOME=$data "$game" --headless --editor --frames 30
[[ -f $data/wordcards/editor.db ]] || { echo "no editor store in $data/wordcards" >&2; exit 1; }
[[ ! -e $data/wordcards/prefs.db ]] || { echo "the editor opened the player's store" >&2; exit 1; }
