# Back (Escape, what a phone's Back key arrives as) in a battle opens the settings and pauses;
# Back again closes them. It closes an information popup too, and End Run asks before it ends.
source "$(dirname "$0")/lib.sh"

DATA="$WORK/device"
script=$( cat <<EOS
wait WaveText 20
after 0.5 key Escape
wait SoundButton 10
expect SettingsTitle Settings
after 0.5 key Escape
waitgone SoundButton 10
after 0.5 tap AttackTab
after 0.5 tap CriticalChanceInformationButton
wait WorkshopInformationCloseButton 10
after 0.5 key Escape
waitgone WorkshopInformationCloseButton 10
after 0.5 tap SettingsButton
wait EndRoundButton 10
after 0.3 tap EndRoundButton
waittext EndRoundButtonText 5 Tap Again to End Run
expect SoundButtonText Sound ON
after 0.3 tap EndRoundButton
wait HomeButton 20
wait SummaryText 5
after 0.5 screenshot $WORK/end_of_run.png
after 0.5 quit
EOS
)
run_game "$DATA" "$(echo "$script" | write_script back_key)" offline
expect_eq "$(json_field "$DATA/profile.save" '.current_user.IsInGame')" "false" "the run ended after the confirmation"
