#!/usr/bin/env bash
# The operator console in a real headless Chromium: a ringfort-server on a seeded SQLite database
# (players, a tournament with standings, events), signed in with the token, each view opened and
# read from the DOM, a nickname holding HTML shown as text, and a wrong token (and none) seeing
# nothing of the console.
#
# Environment: RINGFORT_SERVER_BIN (set by CMake), RINGFORT_CONSOLE_SHOTS (a folder to keep the
# screenshots in). Without Chromium the test fails under CI (CI=true) and is skipped elsewhere.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/webdriver.sh"
: "${RINGFORT_SERVER_BIN:?RINGFORT_SERVER_BIN must name the ringfort-server binary}"
SOURCE_DIR="$(cd "$here/../../../.." && pwd)"

missing=$(wd_missing)
if [[ -n "$missing" ]]; then
    if [[ "${CI:-}" == "true" ]]; then
        echo "FAIL: the console test needs $missing (Debian packages chromium, chromium-driver, curl, jq: make deps)" >&2
        exit 1
    fi
    echo "SKIPPED: $missing not installed (Debian packages chromium, chromium-driver, curl, jq: make deps)"
    exit 77
fi

TOKEN="console-browser-test-token-7f3a91"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/ringfort-console-browser.XXXXXX")
SHOTS="${RINGFORT_CONSOLE_SHOTS:-$WORK/shots}"
mkdir -p "$SHOTS"
SERVER_PID=""

cleanup() {
    local status=$?
    wd_stop
    if [[ -n "$SERVER_PID" ]]; then
        kill -TERM "$SERVER_PID" 2>/dev/null || true
        wait "$SERVER_PID" 2>/dev/null || true
    fi
    if [[ $status -ne 0 ]]; then
        echo "console test: work folder kept at $WORK" >&2
        tail -n 20 "$WORK/server.err" >&2 2>/dev/null || true
    else
        rm -rf "$WORK"
    fi
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
log() { echo "-- $*"; }

expect_eq() {  # expect_eq WHAT ACTUAL EXPECTED
    [[ "$2" == "$3" ]] || fail "$1: got '$2', expected '$3'"
}

# ---- the server, on a tournament day (Wednesday 10:00 UTC of this week) --------------------

now=$(date -u +%s)
weekday=$(date -u +%u)
midnight=$((now / 86400 * 86400))
wednesday=$((midnight + ((3 - weekday + 7) % 7) * 86400 + 36000))
OFFSET=$((wednesday - now))
cat >"$WORK/config.json" <<JSON
{"consoleToken": "$TOKEN", "signingKeyFile": "$WORK/signing.key", "mailTransport": "none",
 "passwordOpsLimit": 1, "passwordMemLimitBytes": 8192, "clockOffsetSeconds": $OFFSET}
JSON
DB="$WORK/backend.db"
"$RINGFORT_SERVER_BIN" --listen 127.0.0.1:0 --db "sqlite:$DB" --config "$WORK/config.json" \
    >"$WORK/server.out" 2>"$WORK/server.err" &
SERVER_PID=$!
for _ in $(seq 300); do
    grep -q "listening on" "$WORK/server.out" 2>/dev/null && break
    kill -0 "$SERVER_PID" 2>/dev/null || fail "the server stopped at start: $(cat "$WORK/server.err")"
    sleep 0.1
done
URL="http://$(sed -n 's/.*listening on \([^ ]*\).*/\1/p' "$WORK/server.out" | head -n1)"
[[ "$URL" != "http://" ]] || fail "the server did not start"
log "server at $URL"

# ---- seeding through the real API --------------------------------------------------------

PREFIX=$(jq -r .HashPrefix "$SOURCE_DIR/data/build_settings.json")

api() {  # api PATH JSON [ID_TOKEN]
    local auth=()
    [[ -n "${3:-}" ]] && auth=(-H "Authorization: Bearer $3")
    curl -sf -X POST "$URL$1" -H 'Content-Type: application/json' "${auth[@]}" -d "$2"
}

call() {  # call FUNCTION DATA_JSON ID_TOKEN: the function's result, parsed
    api "/v1/functions/$1" "$(jq -n --argjson data "$2" '{data: $data}')" "$3" | jq -c '.result | fromjson'
}

score_hash() { printf '%s%s%s%s' "$PREFIX" "$1" "$2" "$3" | sha256sum | cut -d' ' -f1; }

declare -A ID TOKENS
sign_up() {  # sign_up NAME NICKNAME
    local answer
    answer=$(api /v1/accounts:signUp "$(jq -n --arg e "$1@example.com" '{email: $e, password: "secret123", returnSecureToken: true}')")
    ID[$1]=$(jq -r .localId <<<"$answer")
    TOKENS[$1]=$(jq -r .idToken <<<"$answer")
    call userSetNickname "$(jq -n --arg u "${ID[$1]}" --arg n "$2" '{userId: $u, nickname: $n}')" "${TOKENS[$1]}" >/dev/null
}

sync_profile() {  # sync_profile NAME PROFILE_JSON
    local data
    data=$(printf '%s' "$2" | base64 -w0)
    call syncData "$(jq -n --arg u "${ID[$1]}" --arg d "$data" '{userId: $u, syncVersion: 1, isOverride: false, userData: $d}')" \
        "${TOKENS[$1]}" | jq -e '.responseCode == 200' >/dev/null || fail "syncData for $1"
}

join() {  # join NAME: prints the tournament id
    local hash
    hash=$(score_hash 4242 "${ID[$1]}" 1)
    call joinTournament "$(jq -n --arg u "${ID[$1]}" --arg h "$hash" '{userId: $u, league: 1, salt: "4242", hash: $h}')" \
        "${TOKENS[$1]}" | jq -r '.Tournament.tournamentId'
}

report() {  # report NAME TOURNAMENT POINT
    local hash
    hash=$(score_hash 99 "${ID[$1]}" "$3")
    call updateTournament "$(jq -n --arg u "${ID[$1]}" --arg t "$2" --argjson p "$3" --arg h "$hash" \
        '{userId: $u, tournamentId: $t, point: $p, salt: "99", hash: $h}')" "${TOKENS[$1]}" |
        jq -e '.success' >/dev/null || fail "updateTournament for $1"
}

sign_up ada Adamant
sign_up bea Beacon
sign_up cal Caldera
sign_up mal Mallory
# Workshop levels enough for the waves reported below (the server refuses implausible scores).
sync_profile ada '{"HighestWaves":[48,21],"HighestTier":2,"Crown":"1.5E4","WorkshopUpgradeDataLevels":{"CriticalChance":50}}'
sync_profile bea '{"HighestWaves":[33],"HighestTier":1,"WorkshopUpgradeDataLevels":{"CriticalChance":50,"BaseHealth":70}}'
TOURNAMENT=$(join ada)
[[ "$(join bea)" == "$TOURNAMENT" && "$(join cal)" == "$TOURNAMENT" ]] || fail "the three players were not seated together"
report ada "$TOURNAMENT" 41
report bea "$TOURNAMENT" 57
report cal "$TOURNAMENT" 12
api /v1/events '[{"name":"Run"},{"name":"Run"},{"name":"Level"},{"name":"AdShown"}]' "${TOKENS[ada]}" >/dev/null ||
    fail "events were not taken"

# Rows no current API writes: a nickname holding markup (from an older client or a hand edit),
# a refused score as the score check records it, events of the two days before, and enough
# players for a second page.
server_now=$((now + OFFSET))
BULK=60  # more players than one page holds, sorted after the four above
sqlite3 "$DB" <<SQL
UPDATE players SET nickname = '<img src=x onerror="document.title=''pwned''"><b>Mallory</b>' WHERE user_id = '${ID[mal]}';
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $BULK)
  INSERT INTO accounts(user_id, email, password_hash, created_at) SELECT 'bulk' || i, 'zz-bulk-' || (100 + i) || '@example.com', 'x', $server_now FROM n;
INSERT INTO players(user_id, nickname) SELECT user_id, 'Bulk' || substr(user_id, 5) FROM accounts WHERE user_id LIKE 'bulk%';
INSERT INTO refused_scores(user_id, tournament_id, point, power_level, most_plausible, refusals, first_refused_at, refused_at)
  VALUES ('${ID[cal]}', '$TOURNAMENT', 5000, 2, 61, 3, $((server_now - 300)), $((server_now - 60)));
INSERT INTO events(user_id, name, body, received_at) VALUES
  (NULL, 'Run', '{}', $((server_now - 86400))), (NULL, 'Run', '{}', $((server_now - 86400))),
  (NULL, 'Level', '{}', $((server_now - 86400))), (NULL, 'Run', '{}', $((server_now - 2 * 86400)));
SQL
log "seeded: $((4 + BULK)) players, tournament $TOURNAMENT with a refused score, events over three days"

# ---- nothing of the console without a session -------------------------------------------

for path in /console /console/console.js /console/console.css /console/api/players "/console/api/players?q=Mal" \
    /console/api/tournaments "/console/api/tournament?id=$TOURNAMENT" /console/api/events /console/api/traffic; do
    for cookie in "" "ringfort_console=forged" "ringfort_console=$TOKEN"; do
        status=$(curl -s -o "$WORK/answer" -w '%{http_code}' -H "Cookie: $cookie" "$URL$path")
        expect_eq "GET $path with cookie '$cookie'" "$status" 401
        ! grep -q -e "Adamant" -e "textContent" -e "table.list" -e "Players</h2>" "$WORK/answer" ||
            fail "GET $path without a session showed console content"
    done
done
log "no session: every page, script, style and data path answered 401 with nothing of the console"

wd_start "$WORK/chromium"
wd_open "$URL/console"
wd_wait "return document.getElementById('token') !== null"
expect_eq "title without a session" "$(wd_text 'return document.title')" "Ringfort operator sign-in"
expect_eq "console markup without a session" "$(wd_js "return document.querySelectorAll('nav, table, script').length")" 0
wd_screenshot "$SHOTS/console-sign-in.png"

wd_type '#token' $'not-the-operator-token-000\n'
wd_wait "return document.querySelector('.refusal') !== null"
expect_eq "refusal text" "$(wd_text "return document.querySelector('.refusal').textContent")" "That is not the operator token."
expect_eq "cookies after a wrong token" "$(wd_cookies | jq 'length')" 0
expect_eq "wrong token echoed" "$(wd_js "return document.documentElement.outerHTML.includes('not-the-operator-token-000')")" false
expect_eq "data from the page after a wrong token" \
    "$(wd_js "const r = new XMLHttpRequest(); r.open('GET', '/console/api/players', false); r.send(); return r.status")" 401
wd_screenshot "$SHOTS/console-wrong-token.png"
log "wrong token: refused, no cookie, no data"

# ---- signed in: every view ----------------------------------------------------------------

wd_open "$URL/console"
wd_type '#token' "$TOKEN"$'\n'
wd_wait "return document.title === 'Ringfort operator console' && document.querySelectorAll('#player-rows tr').length === 50"
wd_browser_log >/dev/null  # drops what the signed-out pages logged (their 401 answers)
cookie=$(wd_cookies | jq -c '.[] | select(.name == "ringfort_console")')
expect_eq "cookie is HttpOnly" "$(jq -r .httpOnly <<<"$cookie")" true
expect_eq "cookie is SameSite=Strict" "$(jq -r .sameSite <<<"$cookie")" Strict
expect_eq "cookie path" "$(jq -r .path <<<"$cookie")" /console
[[ "$(jq -r '.expiry // 0' <<<"$cookie")" -gt "$now" ]] || fail "the session cookie does not expire"
expect_eq "scripts can read the cookie" "$(wd_text 'return document.cookie')" ""

players=$(wd_js "return [...document.querySelectorAll('#player-rows tr')].map(r => [...r.cells].slice(0, 5).map(c => c.textContent))")
expect_eq "first player row" "$(jq -c '.[0]' <<<"$players")" '["Adamant","ada@example.com","Bronze","48 (tier 1)","2"]'
expect_eq "second player row" "$(jq -c '.[1]' <<<"$players")" '["Beacon","bea@example.com","Bronze","33 (tier 1)","1"]'
expect_eq "an unsynced player" "$(jq -c '.[2][3:5]' <<<"$players")" '["—","—"]'
wd_screenshot "$SHOTS/console-players.png"
log "players: $(jq -c '[.[0:4][][0]]' <<<"$players") and $BULK more"

expect_eq "more players offered" "$(wd_js "return document.getElementById('player-more').hidden")" false
wd_click '#player-more'
wd_wait "return document.querySelectorAll('#player-rows tr').length === $((4 + BULK))"
expect_eq "last player" "$(wd_text "return document.querySelector('#player-rows tr:last-child td').textContent")" "Bulk$BULK"
expect_eq "more players after the last page" "$(wd_js "return document.getElementById('player-more').hidden")" true
log "players: a page of 50, then the other $((4 + BULK - 50)) after More players"

wd_js "document.getElementById('player-query').value = ''" >/dev/null
wd_type '#player-query' $'Mallory\n'
wd_wait "return document.querySelectorAll('#player-rows tr').length === 1"
expect_eq "markup nickname shown as text" "$(wd_text "return document.querySelector('#player-rows td').textContent")" \
    '<img src=x onerror="document.title='"'"'pwned'"'"'"><b>Mallory</b>'
expect_eq "elements made from the nickname" "$(wd_js "return document.querySelectorAll('#player-rows img, #player-rows b').length")" 0
expect_eq "title after showing it" "$(wd_text 'return document.title')" "Ringfort operator console"
wd_screenshot "$SHOTS/console-search-escaped.png"
log "search: the nickname with markup is shown as text"

wd_js "document.getElementById('player-query').value = ''" >/dev/null
wd_type '#player-query' $'%\n'
wd_wait "return !document.getElementById('player-empty').hidden"
log "search: '%' is taken literally (no player)"

wd_open "$URL/console#tournaments"
wd_wait "return document.querySelectorAll('#tournament-rows tr').length === 1"
expect_eq "tournament row" "$(wd_js "return [...document.querySelector('#tournament-rows tr').cells].map(c => c.textContent)" | jq -c '[.[0], .[2], .[3]]')" \
    "[\"$TOURNAMENT\",\"3\",\"running\"]"
wd_click '#tournament-rows tr'
wd_wait "return document.querySelectorAll('#standing-rows tr').length === 3"
standings=$(wd_js "return [...document.querySelectorAll('#standing-rows tr')].map(r => [...r.cells].slice(0, 3).map(c => c.textContent))")
expect_eq "standings" "$standings" '[["1","Beacon","57"],["2","Adamant","41"],["3","Caldera","12"]]'
refused=$(wd_js "return [...document.querySelectorAll('#refused-rows tr')].map(r => [...r.cells].slice(0, 5).map(c => c.textContent))")
expect_eq "refused scores" "$refused" '[["Caldera","5000","2","61","3"]]'
expect_eq "refused scores' empty note shown" "$(wd_js "return document.getElementById('refused-empty').hidden")" true
wd_screenshot "$SHOTS/console-tournaments.png"
log "tournaments: standings $standings"

wd_open "$URL/console#events"
wd_wait "return document.querySelectorAll('#event-rows tr').length === 3"
events=$(wd_js "return [...document.querySelectorAll('#event-rows tr')].map(r => [...r.cells].slice(1).map(c => c.textContent))")
expect_eq "events per day" "$events" '[["4","Run 2 · AdShown 1 · Level 1"],["3","Run 2 · Level 1"],["1","Run 1"]]'
expect_eq "bars drawn" "$(wd_js "return document.querySelectorAll('#event-chart rect').length")" 3
wd_screenshot "$SHOTS/console-events.png"
log "events: $events"

for _ in $(seq 20); do curl -s -o /dev/null "$URL/generate_204"; done
wd_open "$URL/console#traffic"
wd_wait "return document.querySelectorAll('#traffic-rows tr').length >= 1"
latest=$(wd_js "return [...document.querySelector('#traffic-rows tr').cells].map(c => c.textContent)")
[[ "$(jq -r '.[0]' <<<"$latest")" == *"(so far)" ]] || fail "the minute in progress is not shown: $latest"
[[ "$(jq -r '.[1]' <<<"$latest")" -ge 20 ]] || fail "the probes were not counted: $latest"
[[ "$(jq -r '.[5]' <<<"$latest")" == *"generate_204"* ]] || fail "the busiest route is missing: $latest"
expect_eq "charts drawn" "$(wd_js "return document.querySelectorAll('#rate-chart svg, #latency-chart svg').length")" 2
wd_screenshot "$SHOTS/console-traffic.png"
log "traffic: $latest"

violations=$(wd_browser_log | jq '[.[] | select(.level == "SEVERE")]')
expect_eq "errors in the browser console" "$(jq 'length' <<<"$violations")" 0

# ---- signing out ends it -------------------------------------------------------------------

wd_click 'header form button'
wd_wait "return document.getElementById('token') !== null"
expect_eq "cookies after signing out" "$(wd_cookies | jq 'length')" 0
wd_open "$URL/console#players"
wd_wait "return document.getElementById('token') !== null"
log "signed out: back to the sign-in form"

grep -q "$TOKEN" "$WORK/server.out" "$WORK/server.err" && fail "the token was logged"
echo "console in chromium: all checks passed"
