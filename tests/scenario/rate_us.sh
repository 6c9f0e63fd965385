# From the battle's settings the player opens the rating popup, picks four stars and rates: the
# store page is asked for and the profile records the rating (battle_pause.sh shows the popup
# holds the battle). The chat button opens the app link, then the web link.
# The main page asks by itself when the player comes back from a run past a best wave of 10, 30
# or 50: once a threshold, spent only when the popup shows, in this session or any later one.
source "$(dirname "$0")/lib.sh"

DATA="$WORK/device"
script=$( cat <<EOS
wait WaveText 20
after 0.5 tap SettingsButton
wait RateUsButton 10
after 0.3 screenshot $WORK/settings.png
after 0.3 tap ChatButton
after 0.5 tap RateUsButton
wait Star4 10
expect RateUsPanelTitle Rate Ringfort
after 0.3 tap Star4
after 0.3 screenshot $WORK/rate_us.png
after 0.2 tap RateButton
waitgone Star4 10
after 0.5 quit
EOS
)
run_game "$DATA" "$(echo "$script" | write_script rate_us)" offline
log_file=$(ls "$DATA"/game-*.log | tail -1)
expect_eq "$(json_field "$DATA/profile.save" '.current_user.IsRateUsSubmitted')" \
    "true" "the profile's rating flag"
expect_eq "$(grep -c 'link: .*https://store.ringfort.example/app/ringfort' "$log_file")" "1" "store page asked for once"
expect_eq "$(grep -o 'link: .*' "$log_file" | sed 's/.*: //' | head -2 | tr '\n' ' ')" \
    "ringfortchat://invite https://chat.ringfort.example/invite " "the chat links in order"

# The main page's thresholds, for a player past the tutorial who never rated.
ASKED="$WORK/asked"
run_game "$ASKED" "$( { script_to_menu; echo "after 0.5 quit"; } | write_script new_player)" offline
best() {  # WAVE: the profile's best wave of tier 1
    jq ".current_user |= (.HighestWaves = [$1] | .TutorialLevel = 3)" "$ASKED/profile.save" >"$ASKED/p.new"
    mv "$ASKED/p.new" "$ASKED/profile.save"
}
flags() { json_field "$ASKED/profile.save" '.current_user | "\(.IsRateUsRequested1) \(.IsRateUsRequested2) \(.IsRateUsRequested3)"'; }

# menu_check ASKED SCREENSHOT: the menu just opened; ASKED is "asked" when the rating popup must
# open now (the player picks Later), "not" when it must not.
menu_check() {
    if [[ "$1" == asked ]]; then
        printf 'wait Star4 10\nexpect RateUsPanelTitle Rate Ringfort\nafter 0.3 screenshot %s\nafter 0.3 tap LaterButton\nwaitgone Star4 10\n' "$2"
    else
        printf 'after 1.5 screenshot %s\nabsent Star4\n' "$2"
    fi
}
# A run left for the menu at its first wave: the run stays in progress for the next start too.
back_from_run() {
    printf 'after 0.5 tap PlayButton\nwait WaveText 20\nafter 1 key R\nwait PlayButton 20\n'
}

# best  the menu at start, then after each run (asked or not)  thresholds spent after (50 30 10)
cases=(
  "12    not asked not                                          false false true"
  "12    not not                                                false false true"
  "31    asked not                                              false true true"
  "31    not not                                                false true true"
)
session=0
for row in "${cases[@]}"; do
    read -r wave visits <<<"${row%% false*}"
    spent="false${row#* false}"
    session=$((session + 1))
    best "$wave"
    script=$( {
        echo "wait PlayButton 20"
        visit=0
        for asked in $visits; do
            ((visit == 0)) || back_from_run
            menu_check "$asked" "$WORK/session$session-menu$visit.png"
            visit=$((visit + 1))
        done
        echo "after 0.3 quit"
    } | write_script "session$session")
    run_game "$ASKED" "$script" offline
    expect_eq "$(flags)" "$spent" "thresholds spent after session $session (best wave $wave, menus: $visits)"
done
expect_eq "$(json_field "$ASKED/profile.save" '.current_user.IsRateUsSubmitted')" "false" "no rating given by Later"
