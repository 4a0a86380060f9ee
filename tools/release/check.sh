#!/usr/bin/env bash
# tools/release/check.sh <build folder>: checks the game built there against tools/release/absent.txt.
# Prints each finding; exits 1 on a finding, 2 when the game cannot be read.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
dir=$(cd "$1" && pwd)
game=$dir/wordcards
[[ -x $game ]] || { echo "no game at $game" >&2; exit 2; }

# The game and the project's own shared libraries it loads (the system's are not ours to check).
files=("$game")
while read -r library; do
    [[ $library == "$dir"/* ]] && files+=("$library")
done < <(ldd "$game" | awk '$2 == "=>" && $3 ~ /^\// { print $3 }')

symbols=$(mktemp)
texts=$(mktemp)
trap 'rm -f "$symbols" "$texts"' EXIT
for file in "${files[@]}"; do
    nm -C "$file" 2>/dev/null | sed 's/^[0-9a-f ]* [A-Za-z] //' >> "$symbols" || true
    strings -a "$file" >> "$texts"
done
[[ -s $symbols ]] || { echo "nm read no symbols from $game" >&2; exit 2; }

# Whole names only: the pattern may not run on into a longer identifier.
whole() {
    printf '(^|[^A-Za-z0-9_])(%s)($|[^A-Za-z0-9_])' "$1"
}

findings=0
while read -r kind value; do
    [[ -z "$kind" || "$kind" == \#* ]] && continue
    case "$kind" in
        has)
            if ! grep -qE "$(whole "$value")" "$symbols"; then
                echo "the game lacks symbol $value"
                findings=$((findings + 1))
            fi
            ;;
        symbol)
            hit=$(grep -E -m 1 "$(whole "$value")" "$symbols" || true)
            if [[ -n $hit ]]; then
                echo "the game holds symbol $value: $hit"
                findings=$((findings + 1))
            fi
            ;;
        text)
            if grep -qF -- "$value" "$texts"; then
                echo "the game holds text \"$value\""
                findings=$((findings + 1))
            fi
            ;;
        *)
            echo "unknown entry in absent.txt: $kind $value" >&2
            exit 2
            ;;
    esac
done < "$here/absent.txt"
[[ $findings -eq 0 ]]
