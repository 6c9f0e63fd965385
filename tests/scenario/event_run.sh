# An event run: the events area opens from the battle page once the events are unlocked; the
# free join starts a run that counts for today's event; the wave it reaches pays the reward rows
# once; a second entry charges the gem fee and pays no row twice.
source "$(dirname "$0")/lib.sh"
device="$WORK/device"
profile="$device/profile.save"

# Weekends hold the boss event, weekdays the dungeon (UTC).
if (( $(date -u +%u) >= 6 )); then kind=Boss; else kind=Dungeon; fi

run_game "$device" "$( { script_to_menu; echo "after 0.5 quit"; } | write_script new_player)"
# A player who has reached wave 12 has the events unlocked.
jq '.current_user.HighestWaves = [12] | .current_user.Gem = 3 | .current_user.TutorialLevel = 3' "$profile" >"$profile.new" && mv "$profile.new" "$profile"

event_script() {
    cat <<EOS
wait PlayButton 20
wait EventsButton 5
after 6 tap EventsButton
wait ${kind}EventButton 10
after 4 tap ${kind}EventButton
wait EventEnterButton 10
$1
after 0.5 tap EventRewardsButton
wait EventReward10 5
after 0.5 tap CloseRewardsButton
after 0.3 tap EventEnterButton
wait WaveText 20
after 1 key $2
after 1 tap SettingsButton
wait EndRoundButton 10
after 0.5 tap EndRoundButton
waittext EndRoundButtonText 5 Tap Again to End Run
after 0.3 tap EndRoundButton
wait HomeButton 20
after 1 quit
EOS
}

GAME_FLAGS="--developer" run_game "$device" "$(event_script "expect EventEntryFeeText FREE" W | write_script first_entry)"
expect_eq "$(json_field "$profile" ".current_user.HighestEvent${kind}Levels | tojson")" "[10]" "event progress"
# Rows 1..10 of tier 1: 1+...+10 gems and ten times that in crowns.
expect_eq "$(json_field "$profile" .current_user.Gem)" "58" "gems after the event run"
expect_eq "$(json_field "$profile" .current_user.EventRunType)" "-1" "the run no longer counts for the event"
expect_eq "$(json_field "$profile" .current_user.HasEvent${kind}FreeJoin)" "false" "the free join is used"

GAME_FLAGS="--developer" run_game "$device" "$(event_script "absent Nothing" W | write_script second_entry)"
expect_eq "$(json_field "$profile" .current_user.Gem)" "57" "gems after a paid entry that reached no new row"
expect_eq "$(json_field "$profile" ".current_user.HighestEvent${kind}Levels | tojson")" "[10]" "event progress kept"
