#!/usr/bin/env bash
# Screenshots of the battle and the menus for looking at the drawing: the first wave, a busy late
# wave, a boss wave, the tier browser, the cards page, the workshop and research pages, and the
# tutorial's hand on the cards tab with its gift popup.
# The menu shots start from a profile prepared past the tutorial (four tiers unlocked, a few cards
# owned), since a new profile's tutorial holds the menu behind its blocker.
# Usage: bench/scenes/shots.sh RINGFORT_BINARY OUT_DIR [WxH]
set -euo pipefail
bin=$1 out=$2 size=${3:-540x960}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
work=$(mktemp -d /tmp/ringfort-shots.XXXXXX)
trap 'rm -rf "$work"' EXIT
shot() {  # name, data folder, script text, extra flags...
    local name=$1 data=$2 text=$3; shift 3
    printf '%s\n' "$text" > "$work/$name.script"
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --size "$size" --backend offline --seed 7 \
        --data-dir "$data" --script "$work/$name.script" "$@" > "$work/$name.log" 2>&1 ||
        { echo "$name failed:"; tail -5 "$work/$name.log"; }
}
# prepare NAME JQ_FILTER: a data folder whose profile went through the first battle, then edited.
prepare() {
    shot "make-$1" "$work/$1" $'wait WaveText 20\nafter 1 key R\nwait PlayButton 20\nafter 0.5 quit'
    jq "$2" "$work/$1/profile.save" > "$work/$1/edited" && mv "$work/$1/edited" "$work/$1/profile.save"
    rm -f "$work/$1/profile.save.bak"
}
prepare veteran '.current_user |= (.TutorialLevel = 3 | .RunCount = 6 | .IsCardsPageUnlocked = true
    | .HighestWaves = [64] | .HighestTier = 4 | .CurrentTier = 2 | .HighestTiers = [100, 100, 100, 37]
    | .Gem = 900 | .UnlockedSlotCount = 3 | .SelectedCards = ["Power", "Shield", "None"]
    | .CardCounts = {"Power": 4, "AttackSpeed": 1, "BaseHealth": 2, "Cash": 1, "Shield": 1, "DeathRay": 1,
                     "CriticalChance": 3, "Inferno": 1})'
prepare cardstep '.current_user |= (.TutorialLevel = 1 | .RunCount = 2 | .Gem = 200)'

shot first "$work/first" "wait WaveText 20
after 6 screenshot $out/first.png
after 0.1 quit"
busy="wait CreativeUpgradeButton1 15"
for _ in $(seq 20); do busy+=$'\n'"after 0.1 tap CreativeUpgradeButton1"; done
shot busy "$work/busy" "$busy
after 3 screenshot $out/busy.png
after 0.1 quit" --creative "$here/busy_wave.json"
shot boss "$work/boss" "wait WaveText 20
after 9 screenshot $out/boss.png
after 0.1 quit" --creative "$here/boss_wave.json"

menu='wait PlayButton 20'
shot tiers "$work/veteran" "$menu
after 1.5 tap TierText
after 1.5 screenshot $out/tiers.png
after 0.5 tap TierRightButton
after 0.3 tap TierRightButton
after 0.3 tap TierRightButton
after 1 screenshot $out/tiers_locked.png
after 0.1 quit"
shot cards "$work/veteran" "$menu
after 1.5 tap CardsTab
after 1.5 screenshot $out/cards.png
after 0.5 tap NewCardButton
after 2.5 screenshot $out/new_card.png
after 0.1 quit"
shot workshop "$work/veteran" "$menu
after 1.5 tap WorkshopTab
after 1.5 screenshot $out/workshop.png
after 0.1 quit"
shot research "$work/veteran" "$menu
after 1.5 tap ResearchTab
after 1.5 screenshot $out/research.png
after 0.1 quit"
shot hand "$work/cardstep" "$menu
after 2 screenshot $out/hand.png
after 0.2 tap CardsTab
after 1.5 screenshot $out/hand_gift.png
after 0.1 quit"
