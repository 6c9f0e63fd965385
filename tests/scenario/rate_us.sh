# From the battle's settings the player opens the rating popup, picks four stars and rates: the
# store page is asked for, the profile records the rating, and the battle stays paused until the
# rating popup has gone. The chat button opens the app link, then the web link.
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
