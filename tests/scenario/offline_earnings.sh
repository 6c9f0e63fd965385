# A player earns crowns in a battle, quits, and comes back a day and a half later on the server's
# clock: a popup says how long they were away and what the longest paid absence brought, the
# profile holds exactly that many more crowns, and neither a start straight after nor a server
# clock set back pays again or takes anything.
source "$(dirname "$0")/lib.sh"

DATA="$WORK/device"
PROFILE="$DATA/profile.save"
AWAY=129600  # 1d 12h:00m
RULE="$RINGFORT_SOURCE_DIR/data/offline_earnings.json"

crowns() { json_field "$PROFILE" '.current_user.Crown'; }
last_seen() { json_field "$PROFILE" '.current_user.OfflineEarnings.LastSeenTime'; }

# The crowns the rule pays for its longest absence at the saved record's rate, figured the way the
# game does (the share is a float in the game's data record).
expected_payment() {
    python3 - "$PROFILE" "$RULE" <<'PY'
import json, math, struct, sys
user = json.load(open(sys.argv[1]))["current_user"]
rule = json.load(open(sys.argv[2]))
share = struct.unpack("f", struct.pack("f", rule["Share"]))[0]
minutes = user["OfflineEarnings"]["Minutes"]
crowns = sum(float(m["Crowns"]) for m in minutes)
seconds = max(sum(m["Seconds"] for m in minutes), rule["MinimumBattleSeconds"])
print(math.floor(crowns * (60.0 / seconds) * (share * (rule["BaseCapSeconds"] / 60.0))))
PY
}

# A number below 1000 as the game shows it: whole, halves away from zero.
shown() { python3 -c "import decimal,sys; print(decimal.Decimal(sys.argv[1]).quantize(1, decimal.ROUND_HALF_UP))" "$1"; }

start_server
play=$(cat <<'EOS'
wait WaveText 20
waittext WaveText 300 Wave 4
after 0.5 quit
EOS
)
run_game "$DATA" "$(echo "$play" | write_script play)" "$SERVER_URL"
before=$(crowns)
seen=$(last_seen)
((seen > 0)) || fail "the battle left no last-seen time in the profile"
[[ "$(json_field "$PROFILE" '.current_user.OfflineEarnings.Minutes | length')" -ge 1 ]] ||
    fail "the battle left no income record in the profile"
amount=$(expected_payment)
((amount > 0 && amount < 1000)) || fail "the battle's rate pays $amount crowns for the limit; the check wants 1 to 999"
total=$(python3 -c "import sys; print(float(sys.argv[1]) + int(sys.argv[2]))" "$before" "$amount")
log "ok: $before crowns after the battle, seen at $seen; the limit should pay $amount"

# The server's clock a day and a half on.
stop_server
start_server "\"clockOffsetSeconds\": $AWAY"
back=$(cat <<EOS
wait OfflineEarningsAwayText 60
expectmatch OfflineEarningsAwayText You were away for 1d 1[12]h:[0-5][0-9]m
expect OfflineEarningsLimitText Paid for the first 02h:00m:00s; research Time Away to earn for longer
expect OfflineEarningsAmountText $amount
after 0.5 screenshot $WORK/offline_popup.png
after 0.3 tap OfflineEarningsCollectButton
waitgone OfflineEarningsAwayText 10
expect CrownText $(shown "$total")
after 0.5 quit
EOS
)
run_game "$DATA" "$(echo "$back" | write_script back)" "$SERVER_URL"
paid=$(python3 -c "import sys; print(float(sys.argv[2]) - float(sys.argv[1]))" "$before" "$(crowns)")
expect_eq "$paid" "$amount.0" "crowns the profile gained"
stamp=$(last_seen)
((stamp >= seen + AWAY - 600)) || fail "the last-seen time $stamp was not moved to the return (saw $seen before)"

# Straight back, then with the server's clock set back: nothing is paid or taken, and the stamp
# never moves back. The time answer comes 5 s after start; the wait leaves it ample room.
again=$(cat <<EOS
wait PlayButton 60
after 15 screenshot $WORK/menu_again.png
absent OfflineEarningsAwayText
expect CrownText $(shown "$total")
after 0.3 quit
EOS
)
run_game "$DATA" "$(echo "$again" | write_script again)" "$SERVER_URL"
[[ "$(python3 -c "import sys; print(float(sys.argv[1]))" "$(crowns)")" == "$total" ]] ||
    fail "a start straight after the return changed the crowns to $(crowns)"
restamp=$(last_seen)
# A stamp moved on shows this start had the server's time, so it did settle its return.
((restamp > stamp)) || fail "the last-seen time did not move on from $stamp (now $restamp)"
log "ok: a start straight after paid nothing; seen at $restamp"

stop_server
start_server
run_game "$DATA" "$(echo "$again" | write_script set_back)" "$SERVER_URL"
[[ "$(python3 -c "import sys; print(float(sys.argv[1]))" "$(crowns)")" == "$total" ]] ||
    fail "a server clock set back changed the crowns to $(crowns)"
expect_eq "$(last_seen)" "$restamp" "the last-seen time after a start with the clock set back"
