#!/usr/bin/env bash
# Three ringfort-server instances on one PostgreSQL database behind HAProxy, under the load
# generator's traffic through the proxy. Afterwards the database must hold what a single instance
# guarantees: no tournament past its capacity and member counts that match the seats, one seat
# per player and round, every acknowledged score and profile version stored (nothing beyond
# what was sent), and every player prepared and every request answered. Then the sign-in limit
# must hold through the proxy, whichever instance each guess reaches.
#
# Environment: RINGFORT_SERVER_BIN, RINGFORT_LOAD_BIN, RINGFORT_SOURCE_DIR (set by CMake) and
# RINGFORT_TEST_PG (a key=value conninfo). Exits 77 (skipped) without PostgreSQL or HAProxy.
set -euo pipefail

skip() {
    echo "skipped: $*"
    exit 77
}
fail() {
    echo "FAIL (three_instances): $*" >&2
    exit 1
}

[[ -n "${RINGFORT_TEST_PG:-}" ]] || skip "RINGFORT_TEST_PG names no PostgreSQL database"
command -v haproxy >/dev/null || skip "haproxy is not installed"
command -v psql >/dev/null || skip "psql is not installed"
command -v curl >/dev/null || skip "curl is not installed"
: "${RINGFORT_SERVER_BIN:?}" "${RINGFORT_LOAD_BIN:?}" "${RINGFORT_SOURCE_DIR:?}"

INSTANCES=3
CLIENTS=${MULTI_CLIENTS:-48}
SECONDS_PER_PHASE=${MULTI_SECONDS:-2}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/ringfort-multi.XXXXXX")
SCHEMA="multi_$$_$RANDOM"
PIDS=()

cleanup() {
    for pid in "${PIDS[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
    for pid in "${PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    psql "$RINGFORT_TEST_PG" -q -c "DROP SCHEMA IF EXISTS $SCHEMA CASCADE" >/dev/null 2>&1 || true
    rm -rf "$WORK"
}
trap cleanup EXIT

sql() { psql "$DB" -qtAX -c "$1"; }

psql "$RINGFORT_TEST_PG" -q -c "CREATE SCHEMA $SCHEMA" >/dev/null
DB="$RINGFORT_TEST_PG options='-c search_path=$SCHEMA'"

# The load generator's players join a tournament, so the servers' clock is put on the next
# Wednesday 10:00 UTC.
now=$(date -u +%s)
today=$((now / 86400 * 86400))
wednesday=$((today + ((3 - $(date -u +%u) + 7) % 7) * 86400))
((wednesday + 36000 > now + 60)) || wednesday=$((wednesday + 7 * 86400))
offset=$((wednesday + 36000 - now))

cat >"$WORK/config.json" <<EOF
{"hashPrefix": "LoadPfx", "signingKey": "multi-instance-signing-key-0123456789abcdef",
 "clockOffsetSeconds": $offset, "mailTransport": "none", "dbPoolSize": 24,
 "passwordOpsLimit": 1, "passwordMemLimitBytes": 8192, "trustedProxies": ["127.0.0.1"],
 "signInAttemptsPerAddress": 1000000000, "signInFailuresPerAccount": 10,
 "maxConnectionsPerAddress": 100000}
EOF

PORTS=()
for ((i = 1; i <= INSTANCES; i++)); do
    "$RINGFORT_SERVER_BIN" --listen 127.0.0.1:0 --db "$DB" --config "$WORK/config.json" \
        >"$WORK/server$i.out" 2>"$WORK/server$i.err" &
    PIDS+=($!)
done
for ((i = 1; i <= INSTANCES; i++)); do
    for ((waited = 0; ; waited++)); do
        grep -q "listening on" "$WORK/server$i.out" 2>/dev/null && break
        kill -0 "${PIDS[$((i - 1))]}" 2>/dev/null || { cat "$WORK/server$i.err" >&2; fail "instance $i stopped at start"; }
        ((waited < 300)) || fail "instance $i did not start within 30 s"
        sleep 0.1
    done
    PORTS+=("$(sed -n 's/.*listening on 127.0.0.1:\([0-9]*\).*/\1/p' "$WORK/server$i.out")")
done
echo "-- instances on ports ${PORTS[*]}"

# HAProxy refuses to start on a port in use, so a few ports are tried.
start_proxy() {
    local port=$1
    {
        echo "global"
        echo "  maxconn 4096"
        echo "defaults"
        echo "  mode http"
        echo "  timeout connect 5s"
        echo "  timeout client 30s"
        echo "  timeout server 30s"
        echo "  option http-keep-alive"
        echo "  option forwardfor"
        echo "frontend players"
        echo "  bind 127.0.0.1:$port"
        echo "  default_backend instances"
        echo "backend instances"
        echo "  balance roundrobin"
        for ((i = 0; i < INSTANCES; i++)); do echo "  server instance$((i + 1)) 127.0.0.1:${PORTS[$i]}"; done
    } >"$WORK/haproxy.cfg"
    haproxy -db -f "$WORK/haproxy.cfg" >"$WORK/haproxy.log" 2>&1 &
    local pid=$!
    for ((waited = 0; waited < 50; waited++)); do
        if curl -fsS -o /dev/null "http://127.0.0.1:$port/generate_204" 2>/dev/null; then
            PIDS+=("$pid")
            PROXY_PORT=$port
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    return 1
}
PROXY_PORT=""
for ((try = 0; try < 8; try++)); do
    start_proxy $((20000 + (RANDOM % 30000))) && break
done
[[ -n "$PROXY_PORT" ]] || { cat "$WORK/haproxy.log" >&2; fail "haproxy did not start"; }
echo "-- proxy on port $PROXY_PORT"

"$RINGFORT_LOAD_BIN" --target "127.0.0.1:$PROXY_PORT" --hash-prefix LoadPfx --clients "$CLIENTS" \
    --seconds "$SECONDS_PER_PHASE" --report "$WORK/report.json" >"$WORK/load.out" 2>"$WORK/load.err" ||
    { cat "$WORK/load.out" "$WORK/load.err" >&2; fail "the load generator failed"; }
cat "$WORK/load.out"

# Every player was prepared and every request of every phase answered.
grep -q "failed to prepare" "$WORK/load.err" && fail "$(cat "$WORK/load.err")"
[[ "$(jq length "$WORK/report.json")" == "$CLIENTS" ]] || fail "the report does not hold $CLIENTS players"
if grep -q "failed with:" "$WORK/load.out"; then fail "requests failed: $(grep "failed with:" "$WORK/load.out")"; fi

# Each instance served players (the proxy spread them).
for ((i = 0; i < INSTANCES; i++)); do
    served=$(curl -fsS "http://127.0.0.1:${PORTS[$i]}/metrics" |
        sed -n 's/^ringfort_http_requests_total{route="functions\/[^"]*",code="2xx"} \([0-9]*\)$/\1/p' |
        awk '{ s += $1 } END { print s + 0 }')
    ((served > 0)) || fail "instance $((i + 1)) served no function call"
    echo "-- instance $((i + 1)) answered $served function calls"
done

# The tournaments: within capacity, counts that match the seats, one seat per player and round.
expect_zero() {
    local found
    found=$(sql "$1")
    [[ "$found" == "0" ]] || fail "$2 ($found)"
}
expect_zero "SELECT COUNT(*) FROM tournaments t WHERE member_count > 30 OR member_count <>
             (SELECT COUNT(*) FROM tournament_members m WHERE m.tournament_id = t.tournament_id)" \
    "tournaments past their capacity or with a wrong member count"
expect_zero "SELECT COUNT(*) FROM (SELECT m.user_id FROM tournament_members m JOIN tournaments t
             USING (tournament_id) GROUP BY m.user_id, t.finish_time HAVING COUNT(*) > 1) twice" \
    "players seated twice in one round"

# Every acknowledged write is stored, and nothing beyond what was sent.
# (User and tournament ids are letters and digits only.)
values=$(jq -r '[.[] | "(\u0027\(.userId)\u0027, \u0027\(.tournamentId)\u0027, \(.ackedPoint), \(.sentPoint), \(.ackedVersion), \(.sentVersion))"] | join(",")' "$WORK/report.json")
[[ "$values" =~ ^[A-Za-z0-9\'\ \(\),]*$ ]] || fail "unexpected characters in the report"
expect_zero "SELECT COUNT(*) FROM (VALUES $values) AS r(user_id, tournament_id, acked_point, sent_point, acked_version, sent_version)
             LEFT JOIN tournament_members m ON m.user_id = r.user_id AND m.tournament_id = r.tournament_id
             LEFT JOIN profiles p ON p.user_id = r.user_id
             WHERE m.point IS NULL OR m.point < r.acked_point OR m.point > r.sent_point
                OR p.sync_version IS NULL OR p.sync_version < r.acked_version OR p.sync_version > r.sent_version" \
    "players whose stored score or profile is not their last acknowledged one"
acked=$(jq '[.[] | select(.ackedPoint > 0 and .ackedVersion > 0)] | length' "$WORK/report.json")
((acked == CLIENTS)) || fail "only $acked of $CLIENTS players had a score and an upload acknowledged"

# Ten wrong passwords in all, spread by the proxy over the instances, lock the account there.
email=$(jq -r '.[0].userId' "$WORK/report.json")
email=$(sql "SELECT email FROM accounts WHERE user_id = '$email'")
for ((guess = 1; guess <= 11; guess++)); do
    answer=$(curl -sS -H 'Content-Type: application/json' \
        -d "{\"email\":\"$email\",\"password\":\"wrong-guess-$guess\"}" \
        "http://127.0.0.1:$PROXY_PORT/v1/accounts:signInWithPassword")
    message=$(jq -r '.error.message' <<<"$answer")
    expected=INVALID_PASSWORD
    ((guess <= 10)) || expected=TOO_MANY_ATTEMPTS_TRY_LATER
    [[ "$message" == "$expected" ]] || fail "guess $guess answered $message, expected $expected"
done
echo "-- ten wrong guesses through the proxy locked the account on every instance"
echo "PASS three_instances"
