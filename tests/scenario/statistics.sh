# Two runs played and ended from the battle's settings reach the statistics page: the page opened
# from the battle page lists them (with the first battle, left for the menu, as abandoned) with
# their waves, how they ended and their crowns, and the profile file holds the same history.
source "$(dirname "$0")/lib.sh"

DATA="$WORK/device"
profile="$DATA/profile.save"

# A new profile's first battle is left for the menu at once; past the tutorial from then on.
run_game "$DATA" "$( { script_to_menu; echo "after 0.5 quit"; } | write_script new_player)"
jq '.current_user.TutorialLevel = 3' "$profile" >"$profile.new" && mv "$profile.new" "$profile"

# End the run in progress from the battle's settings and go home.
end_run() {
    cat <<'EOS'
after 1 tap SettingsButton
wait EndRoundButton 10
after 0.5 tap EndRoundButton
waittext EndRoundButtonText 5 Tap Again to End Run
after 0.3 tap EndRoundButton
wait HomeButton 20
after 1 tap HomeButton
wait PlayButton 30
EOS
}

# The first run skips twenty waves with the developer key; the second plays into its second wave.
two_runs=$( {
    echo "wait PlayButton 20"
    echo "after 0.5 tap PlayButton"
    echo "wait WaveText 20"
    echo "after 1 key W"
    end_run
    echo "after 0.5 tap PlayButton"
    echo "waittext WaveText 300 Wave 2"
    end_run
    echo "after 0.5 quit"
} | write_script two_runs)
GAME_FLAGS="--developer" run_game "$DATA" "$two_runs"

history() { json_field "$profile" ".current_user.RunHistory$1"; }
expect_eq "$(history ' | length')" "3" "runs in the stored history"
expect_eq "$(history ' | map(.End) | join(",")')" "Abandoned,EndRun,EndRun" "how the stored runs ended"
expect_eq "$(history '[0].Wave')" "1" "the wave of the battle left for the menu"
skipped_wave=$(history '[1].Wave')
((skipped_wave >= 21)) || fail "the first run ended at wave $skipped_wave, expected 21 or more after a skip"
played_wave=$(history '[2].Wave')
expect_eq "$played_wave" "2" "the wave the second run ended at"
# Crowns are saved exactly ("2.7E1"); below a thousand the page writes them rounded to a whole number.
played_crowns=$(history '[2].Crowns | tonumber | . + 0.5 | floor')
((played_crowns > 0)) || fail "the second run earned no crowns"
skipped_crowns=$(history '[1].Crowns | tonumber | . + 0.5 | floor')
kills=$(history '[2].Kills | [.[]] | add // 0')
((kills > 0)) || fail "the second run's kills were not kept"
best=$(json_field "$profile" '.current_user.HighestWaves[0]')
expect_eq "$best" "$skipped_wave" "the best wave of tier 1"
played_seconds=$(json_field "$profile" '.current_user.TotalPlaySeconds')
((played_seconds > 0)) || fail "no play time was counted"
log "ok: the second run earned $played_crowns crowns with $kills kills; $played_seconds s played"

# What the player sees, at the smallest window and at the reference size.
look() {  # SCREENSHOT
    cat <<EOS
wait PlayButton 20
after 1 tap StatisticsButton
wait StatisticsPanel 10
expect RunsPlayedText Runs played: 3
expect BestWavesText Tier 1: $skipped_wave
expect RunEndText1 Abandoned
expect RunWaveText1 Wave 1 · Tier 1
expect RunEndText2 Ended by player
expect RunWaveText2 Wave $skipped_wave · Tier 1
expect RunCrownsText2 $skipped_crowns
expect RunEndText3 Ended by player
expect RunWaveText3 Wave $played_wave · Tier 1
expect RunCrownsText3 $played_crowns
after 0.5 screenshot $1
after 0.3 quit
EOS
}
run_game "$DATA" "$(look "$WORK/statistics-540.png" | write_script look_small)"
GAME_FLAGS="--size 1080x1920" run_game "$DATA" "$(look "$WORK/statistics-1080.png" | write_script look_large)"
for shot in statistics-540.png statistics-1080.png; do
    [[ -s "$WORK/$shot" ]] || fail "no screenshot $shot"
done
expect_eq "$(history ' | length')" "3" "runs in the history after looking at it"
