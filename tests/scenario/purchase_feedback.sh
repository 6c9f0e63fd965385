# A purchase answers the tap. The bought button swells and settles back, in the workshop and on a
# battle's upgrade page, while a tap on a price the player cannot pay leaves its button as it was;
# and the purchase chime (two notes of 880 and 1318.5 Hz, each ringing about 90 ms) reaches the
# audio device after a bought level, not after a refused one.
source "$(dirname "$0")/lib.sh"

SETUP="$WORK/setup"
PROFILE="$SETUP/profile.save"
# A new player's way to the menu: the tutorial's gift leaves 100 crowns.
run_game "$SETUP" "$( { script_to_menu; script_first_tutorial_step; echo "after 0.5 quit"; } | write_script setup)" offline
expect_eq "$(json_field "$PROFILE" '.current_user.Crown')" "1E2" "the crowns to spend"

# tap_and_look BUTTON LOW HIGH SCREENSHOT: taps a buy button resting at its own size and reads
# its scale at the top of a swell (LOW..HIGH), then after it settled.
tap_and_look() {
    cat <<EOS
expectscale $1 0.999 1.001
after 0.1 tap $1
after 0.07 screenshot $4
expectscale $1 $2 $3
after 0.5 screenshot $4.settled.png
expectscale $1 0.999 1.001
EOS
}

# The workshop: Ranger Damage costs 25 of the 100 crowns, and Ranger Count's 80 is then too much.
# The battle starts with $80: Ranger Count bought ten at a time is beyond it, Ranger Damage is $8.
swell=$( {
    cat <<'EOS'
wait PlayButton 20
after 0.5 tap WorkshopTab
wait RangeCharacterDamageBuyButton 10
EOS
    tap_and_look RangeCharacterDamageBuyButton 1.05 1.16 "$WORK/workshop_bought.png"
    tap_and_look RangeCharacterQuantityBuyButton 0.999 1.001 "$WORK/workshop_refused.png"
    cat <<'EOS'
after 0.5 tap BattleTab
wait PlayButton 10
after 0.5 tap PlayButton
wait RunBuyTenButton 20
after 0.3 tap RunBuyTenButton
EOS
    tap_and_look RangeCharacterQuantityBuyButton 0.999 1.001 "$WORK/run_refused.png"
    echo "after 0.3 tap RunBuyOneButton"
    tap_and_look RangeCharacterDamageBuyButton 1.05 1.16 "$WORK/run_bought.png"
    echo "after 0.3 quit"
} | write_script swell)
DATA="$WORK/swell"
cp -r "$SETUP" "$DATA"
run_game "$DATA" "$swell" offline
levels() { json_field "$DATA/profile.save" ".current_user.$1 | \"\\(.RangeCharacterDamage) \\(.RangeCharacterQuantity)\""; }
expect_eq "$(levels WorkshopUpgradeDataLevels)" "1 0" "the workshop's Ranger Damage and Count levels"
expect_eq "$(levels RunModel.RunWorkshopUpgradeDataLevels)" "2 0" "the run's Ranger Damage and Count levels"

# The chime, through SDL's disk audio driver in a windowed game (headless games open no audio
# device): the same tap on Ranger Damage with the 100 crowns and with none.
# longest_tone FILE HZ: the longest stretch, in milliseconds, over which the file's left channel
# (16-bit stereo at 44.1 kHz) holds HZ at an amplitude of 600 or more, seen through 20 ms Hann
# windows every 5 ms. A click's short blip stays under 25 ms; a chime note rings 35 ms or more.
longest_tone() {
    python3 - "$1" "$2" <<'PY'
import array, math, sys
samples = array.array("h")
samples.frombytes(open(sys.argv[1], "rb").read())
left, hz, rate = samples[0::2], float(sys.argv[2]), 44100.0
size, hop, level = 882, 220, 600.0
window = [0.5 - 0.5 * math.cos(2 * math.pi * i / (size - 1)) for i in range(size)]
coeff = 2 * math.cos(2 * math.pi * hz / rate)
run = longest = 0
for start in range(0, len(left) - size, hop):
    s1 = s2 = 0.0
    for i in range(size):
        s0 = left[start + i] * window[i] + coeff * s1 - s2
        s2, s1 = s1, s0
    amplitude = math.sqrt(max(s1 * s1 + s2 * s2 - coeff * s1 * s2, 0.0)) * 4 / size
    run = run + 1 if amplitude >= level else 0
    longest = max(longest, run)
print(round(longest * hop * 1000 / rate))
PY
}
chime=$(write_script chime <<'EOS'
wait PlayButton 20
after 0.5 tap WorkshopTab
wait RangeCharacterDamageBuyButton 10
after 1 tap RangeCharacterDamageBuyButton
after 1 quit
EOS
)
# row      crowns  Ranger Damage level after  chime
cases=(
  "bought   1E2     1                          yes"
  "refused  0       0                          no"
)
for row in "${cases[@]}"; do
    read -r name crowns level chimes <<<"$row"
    DATA="$WORK/chime-$name"
    cp -r "$SETUP" "$DATA"
    jq ".current_user.Crown = \"$crowns\"" "$SETUP/profile.save" >"$DATA/profile.save"
    log "windowed game in chime-$name"
    status=0
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/$name.raw" timeout -s KILL "$GAME_TIMEOUT" \
        "$RINGFORT_BIN" --seed 7 --data-dir "$DATA" --backend offline --no-vsync --script "$chime" \
        >"$DATA/game.log" 2>&1 || status=$?
    ((status == 0)) || { sed 's/^/   | /' "$DATA/game.log" >&2; fail "the windowed game exited with $status"; }
    expect_eq "$(json_field "$DATA/profile.save" '.current_user.WorkshopUpgradeDataLevels.RangeCharacterDamage')" \
        "$level" "$name: the Ranger Damage level"
    for hz in 880 1318.5; do
        ms=$(longest_tone "$WORK/$name.raw" "$hz")
        if [[ "$chimes" == yes ]]; then
            ((ms >= 35)) || fail "$name: $hz Hz rang only $ms ms: no purchase chime"
        else
            ((ms < 25)) || fail "$name: $hz Hz rang $ms ms with nothing bought"
        fi
        log "ok: $name: $hz Hz rang $ms ms"
    done
done
