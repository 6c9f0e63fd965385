# The end of a run tells the player how it went. A run played into its third wave and ended from
# the settings shows "New Best!" beside its wave and a summary line of its kills, cash, crowns,
# waves and time; the next run, ended in its first wave, is no new best and says so by leaving the
# mark off. The profile keeps each run with the figures its summary showed.
source "$(dirname "$0")/lib.sh"

DATA="$WORK/device"
PROFILE="$DATA/profile.save"

# A new player leaves the first battle for the menu; past the tutorial from then on, so that
# nothing holds the play button.
run_game "$DATA" "$( { script_to_menu; echo "after 0.5 quit"; } | write_script new_player)" offline
jq '.current_user.TutorialLevel = 3' "$PROFILE" >"$PROFILE.new" && mv "$PROFILE.new" "$PROFILE"

# end_run WAVE NEW_BEST SUMMARY_PATTERN SCREENSHOT: plays until the wave shows, ends the run from
# the settings (tapping twice) and reads the end-of-run popup, where the tier's best is 3 each
# time; NEW_BEST is "shown" or "absent".
end_run() {
    cat <<EOS
wait PlayButton 30
after 0.5 tap PlayButton
waittext WaveText 300 Wave $1
after 1 tap SettingsButton
wait EndRoundButton 10
after 0.5 tap EndRoundButton
waittext EndRoundButtonText 5 Tap Again to End Run
after 0.3 tap EndRoundButton
wait HomeButton 20
wait SummaryText 5
expect EndWaveText Wave: $1
expect TierHighestWaveText Highest Wave: 3
EOS
    if [[ "$2" == shown ]]; then echo "expect NewBestText New Best!"; else echo "absent NewBestText"; fi
    cat <<EOS
expectmatch SummaryText $3
after 0.5 screenshot $4
after 0.5 tap HomeButton
EOS
}

# The second run is over before its first kill could pay anything but the kills themselves.
played=$( {
    end_run 3 shown "Kills [1-9][0-9]*  \\\$[1-9][0-9]*  Crowns [1-9][0-9]*  Waves 3  [0-9]+:[0-5][0-9]" "$WORK/first_run.png"
    end_run 1 absent "Kills [0-9]+  \\\$[0-9]+  Crowns [0-9]+  Waves 1  0:[0-5][0-9]" "$WORK/second_run.png"
    echo "wait PlayButton 30"
    echo "waittext HighestWaveText 5 Highest Wave: 3"
    echo "after 0.3 quit"
} | write_script two_runs)
run_game "$DATA" "$played" offline
for shot in first_run.png second_run.png; do [[ -s "$WORK/$shot" ]] || fail "no screenshot $shot"; done

history() { json_field "$PROFILE" ".current_user.RunHistory$1"; }
expect_eq "$(history ' | map(.End) | join(",")')" "Abandoned,EndRun,EndRun" "how the stored runs ended"
expect_eq "$(history ' | map(.Wave) | join(",")')" "1,3,1" "the waves of the stored runs"
expect_eq "$(json_field "$PROFILE" '.current_user.HighestWaves[0]')" "3" "the best wave of tier 1"
kills=$(history '[1].Kills | [.[]] | add // 0')
((kills > 0)) || fail "the first run's kills were not kept"
seconds=$(history '[1].Seconds')
((seconds >= 30)) || fail "the first run lasted $seconds s by the record, too short for three waves"
log "ok: the first run kept $kills kills over $seconds s"
