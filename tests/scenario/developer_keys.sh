# The developer keys act only in a game started with --developer. The same player, at the same
# point, presses every one of them in the menu (C crowns, G gems, S an episode, T a tier) and in a
# battle (W twenty waves, P cash): without the flag the top bar, the tier line, the wave and the
# cash stay as they were and the saved profile holds nothing more; with it each key shows its
# effect and the profile keeps it. T opens the rating popup in both games: that key is no
# developer's.
source "$(dirname "$0")/lib.sh"

# A new player's way to the menu, once, copied into each game's data folder.
SETUP="$WORK/setup"
run_game "$SETUP" "$( { script_to_menu; script_first_tutorial_step; echo "after 0.5 quit"; } | write_script setup)" offline
expect_eq "$(json_field "$SETUP/profile.save" '.current_user.Crown')" "1E2" "the crowns before the keys"
expect_eq "$(json_field "$SETUP/profile.save" '.current_user.Gem')" "0" "the gems before the keys"

# keys FLAGS CROWNS GEMS TIER_ARROW WAVE CASH_PATTERN: the script pressing every key, checking
# what the player sees after them. TIER_ARROW is "shown" or "absent" (the tier line's arrow to a
# higher tier).
keys() {
    local crowns="$2" gems="$3" arrow="$4" wave="$5" cash="$6"
    cat <<EOS
wait PlayButton 20
waittext CrownText 5 100
expect GemText 0
absent RightButton
after 0.5 key C
after 0.3 key G
after 0.3 key S
after 0.3 key T
wait Star4 5
expect RateUsPanelTitle Rate Ringfort
after 0.3 screenshot $WORK/$1-menu.png
after 0.3 key Escape
waitgone Star4 5
expect CrownText $crowns
expect GemText $gems
EOS
    if [[ "$arrow" == shown ]]; then echo "wait RightButton 5"; else echo "absent RightButton"; fi
    cat <<EOS
after 0.5 tap PlayButton
wait WaveText 20
expect WaveText Wave 1
after 0.5 key W
after 0.3 key P
after 0.3 screenshot $WORK/$1-battle.png
expect WaveText Wave $wave
expectmatch CashText $cash
after 0.3 quit
EOS
}

# holds VALUE CONDITION: whether a saved number meets a condition such as "<1000" or ">=1e12".
holds() {
    python3 -c "import sys; v = float(sys.argv[1]); sys.exit(0 if eval('v' + sys.argv[2]) else 1)" "$1" "$2"
}

# mode   flags        crowns   gems  tier arrow  wave  cash             best waves  tier  saved crowns  saved cash
cases=(
  "plain  -            100      0     absent      1     \\\$[0-9]{1,3}  0           1     ==100         <1000"
  "dev    --developer  300.00M  1000  shown       21    \\\$1\\.00T     1           2     >=3e8         >=1e12"
)
for row in "${cases[@]}"; do
    read -r mode flags crowns gems arrow wave cash best tier saved_crowns saved_cash <<<"$row"
    [[ "$flags" == - ]] && flags=""
    DATA="$WORK/$mode"
    cp -r "$SETUP" "$DATA"
    GAME_FLAGS="$flags" run_game "$DATA" "$(keys "$mode" "$crowns" "$gems" "$arrow" "$wave" "$cash" | write_script "keys-$mode")" offline
    profile="$DATA/profile.save"
    expect_eq "$(json_field "$profile" '.current_user.HighestWaves | length')" "$best" "$mode: the episodes' best waves kept"
    expect_eq "$(json_field "$profile" '.current_user.HighestTier')" "$tier" "$mode: the highest tier kept"
    expect_eq "$(json_field "$profile" '.current_user.Gem')" "$gems" "$mode: the gems kept"
    for field in "Crown $saved_crowns" "RunModel.Cash $saved_cash"; do
        read -r name condition <<<"$field"
        value=$(json_field "$profile" ".current_user.$name")
        holds "$value" "$condition" || fail "$mode: the saved $name is $value, expected $condition"
        log "ok: $mode: the saved $name $value ($condition)"
    done
done
