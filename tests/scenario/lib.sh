# Helpers for scenario tests: the real game, headless, driven by automation scripts against a
# real backend. A scenario is a bash file beside this one that sources it; ctest runs each one.
#
# Environment (set by CMake): RINGFORT_BIN, RINGFORT_SERVER_BIN, RINGFORT_SOURCE_DIR.
# Set RINGFORT_SCENARIO_KEEP=1 to keep the work folder (logs, data folders, screenshots).

set -euo pipefail

: "${RINGFORT_BIN:?RINGFORT_BIN must name the ringfort binary}"
: "${RINGFORT_SERVER_BIN:?RINGFORT_SERVER_BIN must name the ringfort-server binary}"

GAME_TIMEOUT=${GAME_TIMEOUT:-180}   # seconds one game process may run before it is stopped
SERVER_START_TIMEOUT=30

SCENARIO_NAME=$(basename "$0" .sh)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/ringfort-scenario-${SCENARIO_NAME}.XXXXXX")
SERVER_PID=""
SERVER_URL=""
SERVER_DB=""
SERVER_OUTBOX=""

scenario_cleanup() {
    local status=$?
    if [[ -n "$SERVER_PID" ]] && kill -0 "$SERVER_PID" 2>/dev/null; then
        kill -TERM "$SERVER_PID" 2>/dev/null || true
        wait "$SERVER_PID" 2>/dev/null || true
    fi
    if [[ $status -ne 0 || "${RINGFORT_SCENARIO_KEEP:-0}" == 1 ]]; then
        echo "scenario ${SCENARIO_NAME}: work folder kept at $WORK"
    else
        rm -rf "$WORK"
    fi
}
trap scenario_cleanup EXIT

fail() {
    echo "FAIL (${SCENARIO_NAME}): $*" >&2
    exit 1
}

log() { echo "-- $*"; }

# start_server [EXTRA]: a standalone ringfort-server on SQLite, on a free loopback port chosen by
# the system; EXTRA are more members of its config file ('"clockOffsetSeconds": 3600'). Sets
# SERVER_URL, SERVER_DB (the SQLite file) and SERVER_OUTBOX (its mail folder). Started again after
# stop_server, it keeps its database (and takes a new port).
start_server() {
    local dir="$WORK/server"
    mkdir -p "$dir"
    SERVER_DB="$dir/backend.db"
    SERVER_OUTBOX="$dir/mail-outbox"
    local extra="${1:-}"
    cat >"$dir/config.json" <<EOF
{"mailTransport": "file", "mailOutbox": "$SERVER_OUTBOX", "signingKeyFile": "$dir/signing.key"${extra:+, $extra}}
EOF
    : >"$dir/stdout.log"
    "$RINGFORT_SERVER_BIN" --listen 127.0.0.1:0 --db "sqlite:$SERVER_DB" --config "$dir/config.json" \
        >"$dir/stdout.log" 2>"$dir/stderr.log" &
    SERVER_PID=$!
    local waited=0
    while ! grep -q "listening on" "$dir/stdout.log" 2>/dev/null; do
        kill -0 "$SERVER_PID" 2>/dev/null || { cat "$dir/stderr.log" >&2; fail "the server stopped at start"; }
        ((waited++ < SERVER_START_TIMEOUT * 10)) || fail "the server did not start within ${SERVER_START_TIMEOUT} s"
        sleep 0.1
    done
    SERVER_URL="http://$(sed -n 's/.*listening on \([^ ]*\).*/\1/p' "$dir/stdout.log" | head -n1)"
    log "server at $SERVER_URL"
}

# stop_server: stops the standalone server (its database stays).
stop_server() {
    if [[ -n "$SERVER_PID" ]]; then
        kill -TERM "$SERVER_PID" 2>/dev/null || true
        wait "$SERVER_PID" 2>/dev/null || true
        SERVER_PID=""
    fi
}

# write_script NAME: the script text from stdin into $WORK/NAME.script; prints the path.
write_script() {
    local path="$WORK/$1.script"
    cat >"$path"
    echo "$path"
}

# run_game DATA_DIR SCRIPT [BACKEND] [EXPECTED_EXIT]: one headless game process with its own data
# folder. BACKEND is a URL, "embedded" (the default) or "offline". Fails the scenario, printing
# the game's log, unless it exits with EXPECTED_EXIT (0 by default; 137 for a script that kills it).
# GAME_FLAGS adds flags (e.g. GAME_FLAGS=--developer for the developer keys).
run_game() {
    local data="$1" script="$2" backend="${3:-embedded}" expected="${4:-0}"
    mkdir -p "$data"
    local logfile="$data/game-$(date +%s%N).log"
    local status=0
    log "game in $(basename "$data") runs $(basename "$script")"
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout -s KILL "$GAME_TIMEOUT" \
        "$RINGFORT_BIN" --headless --seed 7 --data-dir "$data" --backend "$backend" --script "$script" ${GAME_FLAGS:-} \
        >"$logfile" 2>&1 || status=$?
    if [[ $status -ne $expected ]]; then
        sed 's/^/   | /' "$logfile" >&2
        fail "game in $data exited with $status, expected $expected (script $script)"
    fi
}

# sql DB QUERY: one value (or rows, one a line) from an SQLite file.
sql() {
    sqlite3 -batch -noheader "file:$1?mode=ro" "$2"
}

# expect_eq ACTUAL EXPECTED WHAT
expect_eq() {
    [[ "$1" == "$2" ]] || fail "$3: expected '$2', got '$1'"
    log "ok: $3 = '$1'"
}

# json_field FILE EXPR: a value of a JSON file through jq (e.g. '.Gem').
json_field() {
    jq -r "$2" "$1"
}

# Script fragments shared by scenarios; print them into a script (see write_script).

# From start-up (a new profile starts in a battle) to the battle page of the menu.
script_to_menu() {
    cat <<'EOS'
wait WaveText 20
after 1 key R
wait PlayButton 20
EOS
}

# In the menu of a new profile: the tutorial's first step (visit the workshop, take the gift),
# which otherwise holds the battle page behind its blocker; ends on the battle page.
script_first_tutorial_step() {
    cat <<'EOS'
after 0.5 tap WorkshopTab
wait TutorialClaimButton 10
after 0.5 tap TutorialClaimButton
waitgone TutorialClaimButton 10
after 0.5 tap BattleTab
wait PlayButton 10
EOS
}

# From the menu to the account popup.
script_open_cloud_save() {
    cat <<'EOS'
after 0.5 tap SettingsButton
wait CloudSaveButton 10
after 0.5 tap CloudSaveButton
wait CloudSavePanel 10
EOS
}

# Types TEXT into the field NODE.
script_fill() {
    printf 'after 0.3 tap %s\nafter 0.3 type %s\n' "$1" "$2"
}
