#!/usr/bin/env bash
# Fails when an include runs against the layers: engine -> services -> game (rules -> systems ->
# screens -> shell) -> app, each looking only at itself and what is to its left; the backend
# looks only at itself and engine/io. Inside a game layer, its areas (game/<layer>/<area>) must
# not include each other in a loop. Tests and benchmarks may include anything.
# Usage: tools/check-layers.sh [source tree]   (the tree this script sits in by default)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# The rank of a path; a file may include only paths of its own rank or lower.
# Engine parts follow the link order of CMakeLists.txt.
rank_awk='
function rank(p) {
    if (p ~ /^engine\/math\//) return 0
    if (p ~ /^engine\/(core|audio)\//) return 1
    if (p ~ /^engine\/(tween|pool|physics|io|render)\//) return 2
    if (p ~ /^engine\/ui\//) return 3
    if (p ~ /^engine\/platform\//) return 4
    if (p ~ /^services\//) return 10
    if (p ~ /^game\/rules\//) return 20
    if (p ~ /^game\/systems\//) return 21
    if (p ~ /^game\/screens\//) return 22
    if (p ~ /^game\/shell\//) return 23
    if (p ~ /^app\//) return 30
    return -1
}
# game/<layer>/<area> of a game path ("game/shell" for the shell, which has no areas).
function area(p,   parts) {
    split(p, parts, "/")
    if (parts[2] == "shell") return "game/shell"
    return parts[1] "/" parts[2] "/" parts[3]
}
function layer(p,   parts) { split(p, parts, "/"); return parts[2] }
'

failed=0
report() { echo "check-layers: $*" >&2; failed=1; }

# Every game source belongs to a layer folder.
while IFS= read -r stray; do
    report "$stray is outside the layer folders game/{rules,systems,screens,shell}"
done < <(find game -type f 2>/dev/null \( -name '*.h' -o -name '*.cpp' \) | grep -Ev '^game/(rules|systems|screens)/[^/]+/|^game/shell/' || true)

# "file<TAB>included path" for every project include of the checked trees.
trees=$(for t in engine services game app server; do if [ -d "$t" ]; then echo "$t"; fi; done)
# shellcheck disable=SC2086
includes=$(grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"(engine|services|game|app|server)/[^"]+"' \
    $trees --include='*.h' --include='*.cpp' \
    | sed -E 's/^([^:]+):[0-9]+:.*"([^"]+)"/\1\t\2/' || true)

# Downward only.
while IFS=$'\t' read -r file target; do
    report "$file includes $target, which is above it"
done < <(awk -F'\t' "$rank_awk"'
    $1 ~ /^server\// { if ($2 !~ /^(server|engine\/io)\//) print; next }
    { if ($2 ~ /^server\// && $1 !~ /^app\//) { print; next }
      if (rank($2) > rank($1)) print }' <<< "$includes")

# No loop between the areas of one game layer.
edges=$(awk -F'\t' "$rank_awk"'
    $1 ~ /^game\// && $2 ~ /^game\// && layer($1) == layer($2) && area($1) != area($2) { print area($1), area($2) }' \
    <<< "$includes" | sort -u)
if [ -n "$edges" ] && ! loop=$(tsort <<< "$edges" 2>&1 >/dev/null); then
    report "areas of one layer include each other in a loop:"
    grep -v '^tsort: -: input contains a loop:$' <<< "$loop" | sed 's/^tsort: /    /' >&2
fi

if [ "$failed" -ne 0 ]; then
    echo "check-layers: see game/README.md for where each kind of code belongs" >&2
    exit 1
fi
echo "check-layers: includes run downward only, no loop between the areas of a layer"
