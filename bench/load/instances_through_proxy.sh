#!/usr/bin/env bash
# Throughput of 1, 2 and 3 ringfort-server instances on one PostgreSQL database behind HAProxy,
# measured by server-load through the proxy, side by side (the counts take turns, ROUNDS times).
#
#   RINGFORT_BENCH_PG="host=... dbname=... user=..." bench/load/instances_through_proxy.sh \
#       [BUILD_DIR (build/release)] [server-load arguments...]
#
# Each run gets a fresh schema. The figures are printed as server-load prints them, headed by
# the instance count; on a shared machine compare the counts within a round, not across rounds.
set -euo pipefail

: "${RINGFORT_BENCH_PG:?set RINGFORT_BENCH_PG to a key=value conninfo of a PostgreSQL database}"
BUILD=${1:-build/release}
shift || true
LOAD_ARGS=("$@")
[[ ${#LOAD_ARGS[@]} -gt 0 ]] || LOAD_ARGS=(--clients 64 --seconds 4 --only updateTournament)
ROUNDS=${ROUNDS:-2}
SERVER_BIN="$BUILD/bin/ringfort-server"
LOAD_BIN="$BUILD/bin/server-load"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/ringfort-instances.XXXXXX")
PIDS=()
SCHEMA=""

stop_all() {
    for pid in "${PIDS[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
    for pid in "${PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    PIDS=()
    [[ -z "$SCHEMA" ]] || psql "$RINGFORT_BENCH_PG" -q -c "DROP SCHEMA IF EXISTS $SCHEMA CASCADE" >/dev/null 2>&1 || true
    SCHEMA=""
}
trap 'stop_all; rm -rf "$WORK"' EXIT

now=$(date -u +%s)
today=$((now / 86400 * 86400))
wednesday=$((today + ((3 - $(date -u +%u) + 7) % 7) * 86400))
((wednesday + 36000 > now + 60)) || wednesday=$((wednesday + 7 * 86400))
cat >"$WORK/config.json" <<EOF
{"hashPrefix": "LoadPfx", "signingKey": "instances-bench-signing-key-0123456789abcdef",
 "clockOffsetSeconds": $((wednesday + 36000 - now)), "mailTransport": "none", "dbPoolSize": 64,
 "trustedProxies": ["127.0.0.1"], "signInAttemptsPerAddress": 1000000000,
 "maxConnectionsPerAddress": 100000}
EOF

measure() {  # INSTANCES
    local count=$1 ports=() i
    SCHEMA="bench_$$_$RANDOM"
    psql "$RINGFORT_BENCH_PG" -q -c "CREATE SCHEMA $SCHEMA" >/dev/null
    local db="$RINGFORT_BENCH_PG options='-c search_path=$SCHEMA'"
    for ((i = 1; i <= count; i++)); do
        "$SERVER_BIN" --listen 127.0.0.1:0 --db "$db" --config "$WORK/config.json" >"$WORK/s$i.out" 2>"$WORK/s$i.err" &
        PIDS+=($!)
        until grep -q "listening on" "$WORK/s$i.out" 2>/dev/null; do
            kill -0 "${PIDS[-1]}" 2>/dev/null || { cat "$WORK/s$i.err" >&2; exit 1; }
            sleep 0.1
        done
        ports+=("$(sed -n 's/.*listening on 127.0.0.1:\([0-9]*\).*/\1/p' "$WORK/s$i.out")")
    done
    local proxy=$((20000 + RANDOM % 30000))
    {
        printf 'global\n  maxconn 4096\ndefaults\n  mode http\n  timeout connect 5s\n  timeout client 30s\n'
        printf '  timeout server 30s\n  option http-keep-alive\n  option forwardfor\n'
        printf 'frontend players\n  bind 127.0.0.1:%s\n  default_backend instances\n' "$proxy"
        printf 'backend instances\n  balance roundrobin\n'
        for ((i = 0; i < count; i++)); do printf '  server i%s 127.0.0.1:%s\n' "$i" "${ports[$i]}"; done
    } >"$WORK/haproxy.cfg"
    haproxy -db -f "$WORK/haproxy.cfg" >"$WORK/haproxy.log" 2>&1 &
    PIDS+=($!)
    until curl -fsS -o /dev/null "http://127.0.0.1:$proxy/generate_204" 2>/dev/null; do
        kill -0 "${PIDS[-1]}" 2>/dev/null || { cat "$WORK/haproxy.log" >&2; exit 1; }
        sleep 0.1
    done
    echo "##### $count instance(s) behind HAProxy"
    "$LOAD_BIN" --target "127.0.0.1:$proxy" --hash-prefix LoadPfx "${LOAD_ARGS[@]}"
    stop_all
}

for ((round = 1; round <= ROUNDS; round++)); do
    for count in 1 2 3; do measure "$count"; done
done
