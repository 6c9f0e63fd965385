# The player picks ×10 in the workshop and in a battle: each button shows the summed price of the
# next ten levels, one tap buys all ten, and the saved profile holds the ten levels and the
# crowns less exactly that sum.
source "$(dirname "$0")/lib.sh"

DATA="$WORK/device"
PROFILE="$DATA/profile.save"
UPGRADES="$RINGFORT_SOURCE_DIR/data/workshop_upgrades.json"
export GAME_FLAGS=--developer  # C adds crowns in the menu, P cash in the battle

# sum FIELD FROM COUNT [text]: the price of COUNT levels of the Ranger's damage from level FROM,
# each level priced as the game does (whole below 1000), and, with "text", as its buttons show it.
sum() {
    python3 - "$UPGRADES" "$1" "$2" "$3" "${4:-}" <<'PY'
import json, math, struct, sys
f32 = lambda x: struct.unpack("f", struct.pack("f", x))[0]
record = next(r for r in json.load(open(sys.argv[1]))["WorkshopUpgradeDatas"]
              if r["WorkshopUpgrade"] == "RangeCharacterDamage")
poly, start, count = record[sys.argv[2]], int(sys.argv[3]), int(sys.argv[4])
def price(level):
    value = f32(poly["Base"]) + f32(poly["GrowthRate"]) * level ** f32(poly["Exponent"])
    return math.floor(value) if value < 1000 else value
total = sum(price(level) for level in range(start, start + count))
if sys.argv[5] != "text":
    print(repr(float(total)))
elif total < 1000:
    print(math.floor(total))
else:
    print(f"{total / 1000:.2f}K")
PY
}
crowns() { python3 -c "import json,sys; print(float(json.load(open(sys.argv[1]))['current_user']['Crown']))" "$PROFILE"; }
level() { json_field "$PROFILE" ".current_user.$1.RangeCharacterDamage"; }

# A new player's way to the menu, with crowns to spend.
setup=$( { script_to_menu; script_first_tutorial_step; echo "after 0.5 key C"; echo "after 0.5 quit"; } )
run_game "$DATA" "$(echo "$setup" | write_script setup)"
before=$(crowns)
expect_eq "$(level WorkshopUpgradeDataLevels)" "0" "the Ranger's damage level before"

workshop=$(cat <<EOS
wait PlayButton 30
after 0.5 tap WorkshopTab
wait WorkshopBuyTenButton 10
expect RangeCharacterDamageCostText $(sum CostPolynomailData 0 1 text)
expect RangeCharacterDamageLevelsText
after 0.3 tap WorkshopBuyTenButton
expect RangeCharacterDamageCostText $(sum CostPolynomailData 0 10 text)
expect RangeCharacterDamageLevelsText ×10
after 0.5 screenshot $WORK/workshop_ten.png
after 0.3 tap RangeCharacterDamageBuyButton
after 0.3 screenshot $WORK/workshop_bought.png
expect RangeCharacterDamageCostText $(sum CostPolynomailData 10 10 text)
after 0.5 quit
EOS
)
run_game "$DATA" "$(echo "$workshop" | write_script workshop)"
expect_eq "$(level WorkshopUpgradeDataLevels)" "10" "the Ranger's damage level after one ×10 tap"
paid=$(python3 -c "import sys; print(float(sys.argv[1]) - float(sys.argv[2]))" "$before" "$(crowns)")
expect_eq "$paid" "$(sum CostPolynomailData 0 10)" "crowns paid for the ten levels"

# In a battle the prices count the levels bought in this run, so ten cost as much as from level 0.
battle=$(cat <<EOS
wait PlayButton 30
after 0.5 tap PlayButton
wait RunBuyTenButton 20
after 0.5 key P
after 0.3 tap RunBuyTenButton
expect RangeCharacterDamageCostText \$$(sum RunCostPolynomailData 0 10 text)
expect RangeCharacterDamageLevelsText ×10
after 0.3 screenshot $WORK/run_ten.png
after 0.3 tap RangeCharacterDamageBuyButton
expect RangeCharacterDamageCostText \$$(sum RunCostPolynomailData 10 10 text)
after 0.5 quit
EOS
)
run_game "$DATA" "$(echo "$battle" | write_script battle)"
expect_eq "$(json_field "$PROFILE" '.current_user.RunModel.RunWorkshopUpgradeDataLevels.RangeCharacterDamage')" "20" \
    "the saved run's Ranger damage level after one ×10 tap"
expect_eq "$(level WorkshopUpgradeDataLevels)" "10" "the permanent level, untouched by the run"
