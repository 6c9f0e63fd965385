# A player starts a research in the lab and waits in the menu: when its time runs out on the
# server's clock the game says "Research complete" with its name and new level, once, not again
# after a battle and back. A research that runs out while the player is in a battle is told there.
# The profile holds the levels reached.
source "$(dirname "$0")/lib.sh"

DATA="$WORK/device"
PROFILE="$DATA/profile.save"
TOLD_DAMAGE="Research complete: Damage Lvl.1"
TOLD_RANGE="Research complete: Range Lvl.1"

start_server

# A new profile with crowns from the developer key. The lab opens at wave 30: the profile file is
# given that best wave rather than thirty waves of play, with what a player has seen on the way
# there (the menu's three tutorial steps, the rating prompts), so nothing covers the menu.
setup=$( { script_to_menu; cat <<'EOS'
after 0.5 key C
waittext CrownText 5 300.00M
after 0.3 quit
EOS
} )
GAME_FLAGS=--developer run_game "$DATA" "$(echo "$setup" | write_script setup)" "$SERVER_URL"
jq -c '.current_user |= (.HighestWaves = [30] | .TutorialLevel = 3 | .IsRateUsRequested2 = true |
    .IsRateUsRequested3 = true)' "$PROFILE" >"$PROFILE.new" && mv "$PROFILE.new" "$PROFILE"

# Start Damage (five minutes at its first level) and wait on the battle page. No toast may show
# in the battle or the menu after it: a toast shows for 2.3 s and the labs are looked at on a
# scene's start and every second, so looks 1.5 s and 3.5 s in would see one told again (the
# screenshots only space them). Then Range is started and the game is killed in a battle once
# its saved run can be resumed (from wave 2 on).
menu=$(cat <<EOS
wait PlayButton 20
after 0.5 tap ResearchTab
wait ResearchSlot0 20
after 0.5 tap ResearchSlot0
waittext ResearchSlot0SlotText 10 Slot 1
after 0.5 tap ResearchSlot0
wait DamageResearchStartButton 10
after 0.5 tap DamageResearchStartButton
waittext ResearchSlot0ResearchNameText 10 Damage Lvl.0
expectmatch ResearchSlot0RemainingTimeText 0[45]m:[0-5][0-9]s
after 0.5 tap BattleTab
waittext MessageText 330 $TOLD_DAMAGE
after 0.3 screenshot $WORK/told_in_menu.png
waitgone MessageText 10
after 0.5 tap PlayButton
wait WaveText 20
after 1.5 screenshot $WORK/battle_1.png
absent MessageText
after 2 screenshot $WORK/battle_2.png
absent MessageText
after 0.5 key R
wait PlayButton 20
after 1.5 screenshot $WORK/menu_again_1.png
absent MessageText
after 2 screenshot $WORK/menu_again_2.png
absent MessageText
after 0.5 tap ResearchTab
waittext ResearchSlot0SlotText 10 Slot 1
after 0.5 tap ResearchSlot0
wait RangeResearchStartButton 10
after 0.5 tap RangeResearchStartButton
waittext ResearchSlot0ResearchNameText 10 Range Lvl.0
after 0.5 tap BattleTab
wait PlayButton 10
after 0.5 tap PlayButton
waittext WaveText 300 Wave 3
after 0.2 kill
EOS
)
run_game "$DATA" "$(echo "$menu" | write_script menu)" "$SERVER_URL" 137
expect_eq "$(json_field "$PROFILE" '.current_user.ResearchLevels.Damage')" "1" "the Damage level in the profile"
expect_eq "$(json_field "$PROFILE" '.current_user.ResearchSlotDatas[0] | "\(.ResearchType) \(.Level)"')" "Range 0" \
    "the research running in the first lab"
expect_eq "$(json_field "$PROFILE" '.current_user.ResearchLevels.Range // 0')" "0" "the Range level before it ran out"

# Half an hour later on the server's clock the run is resumed as soon as the offer has opened;
# the time answer comes seconds after start, in the battle, and Range has run out by then. Back
# in the menu, where the lab still shows it running until the page looks, it is not told again.
stop_server
start_server '"clockOffsetSeconds": 1800'
resume=$(cat <<EOS
wait ResumeButton 30
after 1 tap ResumeButton
wait WaveText 20
waittext MessageText 30 $TOLD_RANGE
after 0.3 screenshot $WORK/told_in_battle.png
waitgone MessageText 10
after 0.5 key R
wait PlayButton 20
after 1.5 screenshot $WORK/menu_after_resume_1.png
absent MessageText
after 2 screenshot $WORK/menu_after_resume_2.png
absent MessageText
after 0.3 quit
EOS
)
run_game "$DATA" "$(echo "$resume" | write_script resume)" "$SERVER_URL"
expect_eq "$(json_field "$PROFILE" '.current_user.ResearchLevels | "\(.Damage) \(.Range)"')" "1 1" \
    "the Damage and Range levels in the profile"
