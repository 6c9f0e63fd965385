# A tampered client reports a tournament wave no new profile could reach: the server refuses it,
# keeps the refusal in refused_scores and stores nothing of it, so the standings the player sees
# put the honest player, not the tampered score, first. The honest player's score is taken as it
# stands.
source "$(dirname "$0")/lib.sh"

# The next Wednesday 10:00 UTC, a tournament day, as an offset from now.
now=$(date -u +%s)
today=$((now / 86400 * 86400))
wednesday=$((today + ((3 - $(date -u +%u) + 7) % 7) * 86400))
((wednesday + 36000 > now + 60)) || wednesday=$((wednesday + 7 * 86400))
JOIN_OFFSET=$((wednesday + 36000 - now))

# The highest wave the server takes from a new profile: the first level of its table, with the
# margin (best times 1.5, rounded up, plus 10).
best=$(jq '.levels[0].bestWave' "$RINGFORT_SOURCE_DIR/data/wave_ceilings.json")
most_plausible=$(((best * 3 + 1) / 2 + 10))
log "a new profile may report up to wave $most_plausible"
((most_plausible < 41)) || fail "the table lets a new profile reach wave 41; this scenario needs a lower ceiling"

# Sign up, set a nickname, join, skip SKIPS×20 waves with the developer key, end the run.
attempt_script() {  # EMAIL NICKNAME SKIPS
    script_to_menu
    cat <<EOS
after 0.5 tap WorkshopTab
wait TutorialClaimButton 10
after 0.5 tap TutorialClaimButton
after 0.5 tap BattleTab
EOS
    script_open_cloud_save
    script_fill SignUpEmailInput "$1"
    script_fill SignUpPasswordInput "secret1"
    cat <<EOS
after 0.3 tap SignUpButton
wait LoggedInPanel 30
after 0.5 tap CloseButton
waitgone CloudSavePanel 10
after 0.5 tap TournamentButton
wait NicknamePanel 10
after 0.3 tap NicknameInput
after 0.3 type $2
after 0.3 tap DoneButton
wait TournamentJoinPanel 30
after 0.5 tap EnterButton
wait TournamentBattleButton 30
EOS
    for ((i = 0; i < $3; i++)); do echo "after 0.5 key W"; done
    cat <<EOS
after 2 tap SettingsButton
wait EndRoundButton 10
after 0.5 tap EndRoundButton
waittext EndRoundButtonText 5 Tap Again to End Run
after 0.3 tap EndRoundButton
wait HomeButton 10
after 3 tap HomeButton
wait PlayButton 30
EOS
}

start_server "\"clockOffsetSeconds\": $JOIN_OFFSET"
GAME_FLAGS="--clock-offset $JOIN_OFFSET --developer"  # W skips waves, as a tampered client would

honest=$( { attempt_script honest@example.com Honest 1; echo "after 4 quit"; } | write_script honest_attempt)
run_game "$WORK/honest" "$honest" "$SERVER_URL"

tampered=$( { attempt_script tampered@example.com Tampered 2
    cat <<EOS
after 3 tap TournamentButton
wait TournamentPanel 20
waittext NameText 20 Honest
expect WaveText 21
after 1 screenshot $WORK/standings.png
after 0.5 quit
EOS
} | write_script tampered_attempt)
run_game "$WORK/tampered" "$tampered" "$SERVER_URL"

honest_id=$(sql "$SERVER_DB" "SELECT user_id FROM accounts WHERE email = 'honest@example.com'")
tampered_id=$(sql "$SERVER_DB" "SELECT user_id FROM accounts WHERE email = 'tampered@example.com'")
expect_eq "$(sql "$SERVER_DB" "SELECT point FROM tournament_members WHERE user_id = '$honest_id'")" "21" "the honest player's stored wave"
# Both skips land before a wave ends, so every report of the tampered attempt says 41.
expect_eq "$(sql "$SERVER_DB" "SELECT point FROM tournament_members WHERE user_id = '$tampered_id'")" "0" \
    "the tampered player's stored wave (nothing plausible was reported)"
expect_eq "$(json_field "$WORK/tampered/profile.save" '.current_user.HighestTournamentWave')" "41" "the wave the tampered client claims"
expect_eq "$(sql "$SERVER_DB" "SELECT point || ' ' || most_plausible FROM refused_scores WHERE user_id = '$tampered_id'")" \
    "41 $most_plausible" "the refusal kept for the operators"
expect_eq "$(sql "$SERVER_DB" "SELECT COUNT(*) FROM refused_scores WHERE user_id = '$honest_id'")" "0" "nothing refused of the honest player"
log "refused as implausible: wave 41 of Tampered; taken: wave 21 of Honest"
