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

# Every number of 1000 and more on the battle's screen and in the menu follows the choice. In each
# notation a player with the developer keys' crowns buys Ranger Damage at MAX in the workshop,
# then in a battle takes the keys' cash and skips a hundred waves and buys the fort's health at
# MAX: the top bars, the prices in both places, the fort's health, the wave's enemy health and
# the units' strength are all written that way.
RICH="$WORK/rich"
GAME_FLAGS=--developer run_game "$RICH" "$( { script_to_menu; script_first_tutorial_step; echo "after 0.5 key C"; echo "waittext CrownText 5 300.00M"; echo "after 0.3 quit"; } |
    write_script rich)" offline

# numbers NOTATION TAPS BUTTON_TEXT NUMBER: the script reading every number, with NUMBER the
# pattern of one number of 1000 and more in that notation.
numbers() {
    local n="$4"
    cat <<EOS
wait PlayButton 20
after 0.5 tap SettingsButton
wait NotationButton 10
EOS
    for ((i = 0; i < $2; i++)); do echo "after 0.3 tap NotationButton"; done
    cat <<EOS
waittext NotationButtonText 5 Numbers: $3
after 0.3 tap CloseButton
waitgone NotationButton 10
expectmatch CrownText $n
after 0.5 tap WorkshopTab
wait WorkshopBuyMaxButton 10
after 0.3 tap WorkshopBuyMaxButton
expectmatch RangeCharacterHealthCostText $n
after 0.3 tap RangeCharacterDamageBuyButton
after 0.3 screenshot $WORK/numbers-$1-workshop.png
after 0.3 tap BattleTab
wait PlayButton 10
after 0.5 tap PlayButton
wait WaveText 20
after 0.5 key P
after 0.2 key W
after 0.2 key W
after 0.2 key W
after 0.2 key W
after 0.2 key W
waittext WaveText 5 Wave 101
after 0.3 tap RunBuyMaxButton
after 0.3 tap DefenseTab
after 0.3 tap BaseHealthBuyButton
after 0.5 screenshot $WORK/numbers-$1-battle.png
expectmatch CashText \\\$$n
expectmatch CrownText $n
expectmatch HealthText $n / $n
expectmatch WaveHealthText \\s*$n
expectmatch CharacterPowerText \\s*$n
expectmatch BaseHealthRegenCostText \\\$$n
after 0.3 quit
EOS
}

# notation     taps  button text  one number of 1000 and more (the short notation's rounding may
#                                 carry to a fourth digit: 999.999B reads 1000.00B)
cases=(
  "short        0     1.23K        [0-9]{1,4}\\.[0-9]{2}[A-Za-z]+"
  "scientific   1     1.23e45      [1-9]\\.[0-9]{2}e[0-9]+"
  "engineering  2     12.3e45      [1-9][0-9]{0,2}(\\.[0-9]{1,2})?e(3|6|9|12|15|18|21|24|27|30)"
)
for row in "${cases[@]}"; do
    read -r notation taps button number <<<"$row"
    DATA="$WORK/numbers-$notation"
    cp -r "$RICH" "$DATA"
    GAME_FLAGS=--developer run_game "$DATA" "$(numbers "$notation" "$taps" "$button" "$number" | write_script "numbers-$notation")" offline
    log "ok: $notation: every number read matches $number"
done
