# The player switches the numbers to scientific in the menu settings: the crowns on the top bar
# change at once, the battle's crowns and cash read the same way, the choice is stored in the
# preferences, and the next start writes the numbers that way from the first frame.
source "$(dirname "$0")/lib.sh"
start_server

DATA="$WORK/device"
switch=$( { script_to_menu; script_first_tutorial_step; cat <<'EOS'
after 0.5 key C
waittext CrownText 5 300.00M
after 0.5 tap SettingsButton
wait NotationButton 10
expect NotationButtonText Numbers: 1.23K
after 0.3 tap NotationButton
waittext NotationButtonText 5 Numbers: 1.23e45
expect CrownText 3.00e8
after 0.3 tap CloseButton
waitgone NotationButton 10
after 0.5 tap PlayButton
wait WaveText 20
waittext CrownText 5 3.00e8
after 0.5 key P
waittext CashText 5 $1.00e12
EOS
echo "after 0.5 screenshot $WORK/battle.png"
echo "after 0.3 quit"
} )
GAME_FLAGS=--developer run_game "$DATA" "$(echo "$switch" | write_script switch)" "$SERVER_URL"
expect_eq "$(json_field "$DATA/prefs.json" '.settings' | jq -r '.Notation')" "Scientific" "the stored notation"

# The next start: the menu's crowns are in scientific notation before anything is touched.
restart=$( cat <<'EOS'
wait PlayButton 20
waittext CrownText 5 3.00e8
after 0.5 tap SettingsButton
wait NotationButton 10
expect NotationButtonText Numbers: 1.23e45
after 0.3 quit
EOS
)
run_game "$DATA" "$(echo "$restart" | write_script restart)" "$SERVER_URL"
