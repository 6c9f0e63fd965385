#!/usr/bin/env bash
# The layer check on small made-up trees: each case writes a few files and says whether the
# check must pass or fail, and for a failure a text its report must contain.
set -uo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/tools/check-layers.sh"
failures=0

# run_case NAME pass|fail EXPECTED-TEXT FILE=INCLUDED-PATH...
run_case() {
    local name=$1 expected=$2 text=$3
    shift 3
    local tree
    tree=$(mktemp -d)
    # A downward-only base every case starts from.
    mkdir -p "$tree/engine/core" "$tree/game/rules/records" "$tree/game/systems/battle"
    echo '#pragma once' > "$tree/engine/core/Node.h"
    printf '#include "engine/core/Node.h"\n' > "$tree/game/rules/records/UnitData.h"
    printf '#include "game/rules/records/UnitData.h"\n' > "$tree/game/systems/battle/Spawner.h"
    local pair file target
    for pair in "$@"; do
        file=${pair%%=*}
        target=${pair#*=}
        mkdir -p "$tree/$(dirname "$file")"
        printf '#include "%s"\n' "$target" >> "$tree/$file"
    done
    local output status
    output=$(bash "$check" "$tree" 2>&1)
    status=$?
    rm -rf "$tree"
    if [ "$expected" = pass ] && [ "$status" -ne 0 ]; then
        echo "FAIL $name: expected to pass, got: $output"
        failures=$((failures + 1))
    elif [ "$expected" = fail ] && { [ "$status" -eq 0 ] || ! grep -qF "$text" <<< "$output"; }; then
        echo "FAIL $name: expected a failure naming '$text', got status $status: $output"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

run_case "downward includes pass" pass "" \
    "game/screens/menu/Page.cpp=game/systems/battle/Spawner.h" \
    "game/shell/Builder.cpp=game/screens/menu/Page.h" \
    "app/main.cpp=game/shell/Builder.h" \
    "server/core/Db.cpp=engine/io/Json.h"
run_case "rules including systems" fail "game/rules/records/UnitData.h includes game/systems/battle/Spawner.h" \
    "game/rules/records/UnitData.h=game/systems/battle/Spawner.h"
run_case "systems including screens" fail "includes game/screens/hud/Bar.h, which is above it" \
    "game/systems/battle/Spawner.cpp=game/screens/hud/Bar.h"
run_case "screens including the shell" fail "includes game/shell/Scenes.h" \
    "game/screens/hud/Bar.cpp=game/shell/Scenes.h"
run_case "engine including the game" fail "engine/core/Node.h includes game/rules/records/UnitData.h" \
    "engine/core/Node.h=game/rules/records/UnitData.h"
run_case "engine core including engine ui" fail "engine/core/Scene.cpp includes engine/ui/Text.h" \
    "engine/core/Scene.cpp=engine/ui/Text.h"
run_case "services including the game" fail "services/Ads.cpp includes game/systems/battle/Spawner.h" \
    "services/Ads.cpp=game/systems/battle/Spawner.h"
run_case "the backend including engine core" fail "server/http/Api.cpp includes engine/core/Node.h" \
    "server/http/Api.cpp=engine/core/Node.h"
run_case "the game including the backend" fail "game/systems/online/Net.cpp includes server/http/Api.h" \
    "game/systems/online/Net.cpp=server/http/Api.h"
run_case "two areas of a layer in a loop" fail "include each other in a loop" \
    "game/systems/economy/Costs.cpp=game/systems/battle/Spawner.h" \
    "game/systems/battle/Spawner.cpp=game/systems/economy/Costs.h"
run_case "three areas of a layer in a loop" fail "game/screens/cards" \
    "game/screens/menu/Tabs.cpp=game/screens/cards/Page.h" \
    "game/screens/cards/Page.cpp=game/screens/shop/Offer.h" \
    "game/screens/shop/Offer.cpp=game/screens/menu/Tabs.h"
run_case "a source outside the layer folders" fail "game/economy/Costs.cpp is outside the layer folders" \
    "game/economy/Costs.cpp=game/rules/records/UnitData.h"

[ "$failures" -eq 0 ]
