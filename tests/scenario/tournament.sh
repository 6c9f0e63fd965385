# Two players join a tournament on a tournament day and play one attempt each: the backend
# stores each attempt's wave, and the second player sees both real scores in the standings. After
# the round's end the winner claims the prize once: the popup names the place and the gems, the
# backend marks the prize paid, and neither a second launch nor a restored backup of the profile
# from before the claim is paid again.
source "$(dirname "$0")/lib.sh"

# The next Wednesday 10:00 UTC (a tournament day), and ten minutes after that round's end
# (Saturday 00:00 UTC), as offsets from now for the server's clock and the game's.
now=$(date -u +%s)
today=$((now / 86400 * 86400))
weekday=$(date -u +%u)                        # Monday 1 .. Sunday 7
wednesday=$((today + ((3 - weekday + 7) % 7) * 86400))
((wednesday + 36000 > now + 60)) || wednesday=$((wednesday + 7 * 86400))
JOIN_OFFSET=$((wednesday + 36000 - now))
CLAIM_OFFSET=$((wednesday + 3 * 86400 + 600 - now))

# Sign up, set a nickname at the tournament button, join, skip WAVES×20 waves with the developer
# key, end the run from the battle's settings, and come back to the menu.
attempt_script() {  # EMAIL NICKNAME SKIPS
    script_to_menu
    # The menu tutorial's first step (it dims the main page until done).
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
after 0.5 screenshot $WORK/attempt-$2.png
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

# The wave skips take new profiles far past what they could reach, which the server would refuse
# as implausible (tournament_plausibility.sh plays that); here the scores are only carried.
start_server "\"clockOffsetSeconds\": $JOIN_OFFSET, \"waveCeilingsFile\": \"\""
GAME_FLAGS="--clock-offset $JOIN_OFFSET --developer"  # W skips waves

first=$( { attempt_script alpha@example.com Alpha 2; echo "after 4 quit"; } | write_script first_attempt)
run_game "$WORK/alpha" "$first" "$SERVER_URL"

second=$( { attempt_script bravo@example.com Bravo 1
    cat <<EOS
after 3 tap TournamentButton
wait TournamentPanel 20
waittext NameText 20 Alpha
expect WaveText 41
after 1 screenshot $WORK/standings.png
after 0.5 quit
EOS
} | write_script second_attempt)
run_game "$WORK/bravo" "$second" "$SERVER_URL"

alpha_id=$(sql "$SERVER_DB" "SELECT user_id FROM accounts WHERE email = 'alpha@example.com'")
bravo_id=$(sql "$SERVER_DB" "SELECT user_id FROM accounts WHERE email = 'bravo@example.com'")
expect_eq "$(sql "$SERVER_DB" "SELECT COUNT(DISTINCT tournament_id) FROM tournament_members")" "1" "both in one tournament"
expect_eq "$(sql "$SERVER_DB" "SELECT point FROM tournament_members WHERE user_id = '$alpha_id'")" "41" "Alpha's stored wave"
expect_eq "$(sql "$SERVER_DB" "SELECT point FROM tournament_members WHERE user_id = '$bravo_id'")" "21" "Bravo's stored wave"
expect_eq "$(json_field "$WORK/alpha/profile.save" '.current_user.HighestTournamentWave')" "41" "Alpha's best wave in the profile"
# The restored backup of the claim below: the profile as it is before the round ends.
cp "$WORK/alpha/profile.save" "$WORK/alpha-backup.save"
gems_before=$(json_field "$WORK/alpha/profile.save" '.current_user.Gem')

# The round has ended.
stop_server
start_server "\"clockOffsetSeconds\": $CLAIM_OFFSET"
GAME_FLAGS="--clock-offset $CLAIM_OFFSET"

claim=$(write_script claim <<EOS
wait PlayButton 30
after 3 tap TournamentButton
wait TournamentClaimPanel 20
expect PlaceText 1ST PLACE
expect GemRewardText 100
expect PromotionText You are promoted to Silver League
after 1 screenshot $WORK/claim.png
after 0.5 tap ClaimButton
waitgone TournamentClaimPanel 20
after 1 quit
EOS
)
run_game "$WORK/alpha" "$claim" "$SERVER_URL"
expect_eq "$(json_field "$WORK/alpha/profile.save" '.current_user.Gem')" "$((gems_before + 100))" "Alpha's gems after the claim"
expect_eq "$(json_field "$WORK/alpha/profile.save" '.current_user.TournamentLeague')" "1" "Alpha's league (the server's)"
expect_eq "$(json_field "$WORK/alpha/profile.save" '.current_user.TournamentId')" "" "the claimed tournament is left"
expect_eq "$(sql "$SERVER_DB" "SELECT final_rank || ' ' || prize_gem || ' ' || (claimed_at IS NOT NULL) FROM tournament_members WHERE user_id = '$alpha_id'")" \
    "1 100 1" "the server's rank, prize and claim"
claimed_at=$(sql "$SERVER_DB" "SELECT claimed_at FROM tournament_members WHERE user_id = '$alpha_id'")

# The backup from before the claim comes back, and the player keeps it over the cloud's copy:
# the server knows the prize was paid, so the button offers no claim (on a Saturday it offers the
# next tournament) and nothing is paid.
cp "$WORK/alpha-backup.save" "$WORK/alpha/profile.save"
again=$(write_script claim_again <<EOS
wait PlayButton 30
wait CloudSaveFoundPanel 30
after 0.5 tap UseLocalButton
after 0.5 tap OverrideCloudSaveButton
waitgone CloudSaveFoundPanel 30
after 3 tap TournamentButton
wait TournamentJoinPanel 20
absent TournamentClaimPanel
after 0.5 quit
EOS
)
run_game "$WORK/alpha" "$again" "$SERVER_URL"
expect_eq "$(json_field "$WORK/alpha/profile.save" '.current_user.Gem')" "$gems_before" "the restored profile's gems"
expect_eq "$(json_field "$WORK/alpha/profile.save" '.current_user.TournamentId')" "" "the restored profile left the tournament"
expect_eq "$(sql "$SERVER_DB" "SELECT claimed_at FROM tournament_members WHERE user_id = '$alpha_id'")" "$claimed_at" \
    "the claim's time is unchanged"

# The runner-up sees its own place and prize.
runner_up=$(write_script runner_up <<EOS
wait PlayButton 30
after 3 tap TournamentButton
wait TournamentClaimPanel 20
expect PlaceText 2ND PLACE
expect GemRewardText 75
after 0.5 quit
EOS
)
run_game "$WORK/bravo" "$runner_up" "$SERVER_URL"
