#!/usr/bin/env bash
# Screenshots of the battle and the menus for looking at the drawing: the first wave, a busy late
# wave, a boss wave, the tier browser and the cards page.
# Usage: bench/scenes/shots.sh RINGFORT_BINARY OUT_DIR [WxH]
set -euo pipefail
bin=$1 out=$2 size=${3:-540x960}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
work=$(mktemp -d /tmp/ringfort-shots.XXXXXX)
trap 'rm -rf "$work"' EXIT
shot() {  # name, script text, extra flags...
    local name=$1 text=$2; shift 2
    printf '%s\n' "$text" > "$work/$name.script"
    "$bin" --headless --size "$size" --backend offline --seed 7 --data-dir "$work/$name" \
        --script "$work/$name.script" "$@" > "$work/$name.log" 2>&1 || { echo "$name failed:"; tail -5 "$work/$name.log"; }
}
tomenu=$'wait WaveText 20\nafter 1 key R\nwait PlayButton 20'
shot first "wait WaveText 20
after 6 screenshot $out/first.png
after 0.1 quit"
busy="wait CreativeUpgradeButton1 15"
for _ in $(seq 20); do busy+=$'\n'"after 0.1 tap CreativeUpgradeButton1"; done
shot busy "$busy
after 3 screenshot $out/busy.png
after 0.1 quit" --creative "$here/busy_wave.json"
shot boss "wait WaveText 20
after 9 screenshot $out/boss.png
after 0.1 quit" --creative "$here/boss_wave.json"
shot tiers "$tomenu
after 1 tap TierText
after 1.5 screenshot $out/tiers.png
after 0.1 quit"
shot cards "$tomenu
after 1 tap CardsTab
after 1.5 screenshot $out/cards.png
after 0.1 quit"
shot workshop "$tomenu
after 1 tap WorkshopTab
after 1.5 screenshot $out/workshop.png
after 0.1 quit"
shot research "$tomenu
after 1 tap ResearchTab
after 1.5 screenshot $out/research.png
after 0.1 quit"
