# A session's analytics events reach the backend's event ingest (and the local file), on a
# standalone server and on the game's embedded one; after the player turns "Share usage data"
# off in the menu settings, the next session sends nothing, and the switch is still off.
source "$(dirname "$0")/lib.sh"
start_server

play=$( { script_to_menu; echo "after 1 quit"; } | write_script play)
switch_off=$(write_script switch_off <<EOS
wait PlayButton 30
after 0.5 tap SettingsButton
wait MenuSettingsPanel 10
expect ShareUsageDataButtonText Share usage data: ON
after 0.5 tap ShareUsageDataButton
expect ShareUsageDataButtonText Share usage data: OFF
after 0.5 screenshot $WORK/switch.png
after 0.5 quit
EOS
)
play_again=$(write_script play_again <<'EOS'
wait PlayButton 30
after 0.5 tap WorkshopTab
wait TutorialClaimButton 10
after 0.5 tap TutorialClaimButton
after 0.5 tap BattleTab
after 0.5 tap SettingsButton
wait MenuSettingsPanel 10
expect ShareUsageDataButtonText Share usage data: OFF
after 0.5 quit
EOS
)

check_device() {  # DATA_DIR DB
    local data="$1" db="$2" first after_switch
    run_game "$data" "$play" "$3"
    first=$(sql "$db" "SELECT COUNT(*) FROM events")
    ((first > 0)) || fail "no event reached the server after a whole session"
    log "ok: $first events stored after the first session"
    for name in Run Level launch_app SessionLength; do
        [[ $(sql "$db" "SELECT COUNT(*) FROM events WHERE name = '$name'") -ge 1 ]] || fail "no '$name' event stored"
    done
    log "ok: the run, wave, attribution and session events are among them"
    [[ -s "$data/analytics.jsonl" ]] || fail "the local analytics file is empty"

    run_game "$data" "$switch_off" "$3"
    expect_eq "$(json_field "$data/prefs.json" '.ShareUsageData')" "0" "the switch in the preferences"
    after_switch=$(sql "$db" "SELECT COUNT(*) FROM events")
    local lines
    lines=$(wc -l <"$data/analytics.jsonl")
    run_game "$data" "$play_again" "$3"
    expect_eq "$(sql "$db" "SELECT COUNT(*) FROM events")" "$after_switch" "events stored while sharing is off"
    expect_eq "$(wc -l <"$data/analytics.jsonl")" "$lines" "lines of the local file while sharing is off"
}

check_device "$WORK/standalone" "$SERVER_DB" "$SERVER_URL"
check_device "$WORK/embedded" "$WORK/embedded/backend.db" embedded
