# A small WebDriver client for bash: Debian's chromium driven by chromedriver over plain HTTP and
# JSON (curl and jq). Source it, call wd_start, then the wd_* helpers; wd_stop ends both.

WD_PORT=""
WD_URL=""
WD_PID=""
WD_SESSION=""
WD_WAIT_SECONDS=${WD_WAIT_SECONDS:-20}

# wd_missing: prints what is missing to drive a browser ("" when everything is there).
wd_missing() {
    local missing=()
    for program in chromium chromedriver curl jq; do
        command -v "$program" >/dev/null 2>&1 || missing+=("$program")
    done
    echo "${missing[*]}"
}

wd_free_port() {
    local port
    for _ in $(seq 50); do
        port=$((20000 + RANDOM % 20000))
        if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
            echo "$port"
            return 0
        fi
    done
    return 1
}

# wd_start PROFILE_DIR: starts chromedriver and a headless chromium session (1400x1000).
wd_start() {
    local profile="$1"
    WD_PORT=$(wd_free_port) || { echo "no free port for chromedriver" >&2; return 1; }
    WD_URL="http://127.0.0.1:$WD_PORT"
    chromedriver --port="$WD_PORT" >"$profile.chromedriver.log" 2>&1 &
    WD_PID=$!
    local waited=0
    until curl -sf "$WD_URL/status" 2>/dev/null | jq -e '.value.ready' >/dev/null 2>&1; do
        ((waited++ < 100)) || { echo "chromedriver did not start" >&2; return 1; }
        sleep 0.1
    done
    local capabilities
    capabilities=$(jq -n --arg profile "$profile" '{capabilities: {alwaysMatch: {browserName: "chrome",
        "goog:loggingPrefs": {browser: "ALL"},
        "goog:chromeOptions": {binary: "/usr/bin/chromium",
          args: ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                 "--window-size=1400,1000", "--user-data-dir=" + $profile]}}}}')
    WD_SESSION=$(curl -sf -X POST "$WD_URL/session" -H 'Content-Type: application/json' -d "$capabilities" |
        jq -r '.value.sessionId // empty')
    [[ -n "$WD_SESSION" ]] || { echo "chromium did not start a session" >&2; return 1; }
}

wd_stop() {
    if [[ -n "$WD_SESSION" ]]; then
        curl -s -X DELETE "$WD_URL/session/$WD_SESSION" >/dev/null 2>&1 || true
        WD_SESSION=""
    fi
    if [[ -n "$WD_PID" ]]; then
        kill "$WD_PID" 2>/dev/null || true
        wait "$WD_PID" 2>/dev/null || true
        WD_PID=""
    fi
}

# wd_call METHOD PATH [JSON]: one command of the session; prints its "value".
wd_call() {
    local method="$1" path="$2" body="${3:-}"
    local answer
    if [[ -n "$body" ]]; then
        answer=$(curl -s -X "$method" "$WD_URL/session/$WD_SESSION$path" -H 'Content-Type: application/json' -d "$body")
    else
        answer=$(curl -s -X "$method" "$WD_URL/session/$WD_SESSION$path")
    fi
    if jq -e '.value | objects | has("error")' >/dev/null 2>&1 <<<"$answer"; then
        echo "webdriver $method $path: $(jq -r '.value.error + ": " + .value.message' <<<"$answer" | head -c 400)" >&2
        return 1
    fi
    jq -c '.value' <<<"$answer"
}

wd_open() { wd_call POST /url "$(jq -n --arg url "$1" '{url: $url}')" >/dev/null; }

# wd_js SCRIPT [ARGS_JSON]: runs a function body in the page; prints its JSON result.
wd_js() { wd_call POST /execute/sync "$(jq -n --arg script "$1" --argjson args "${2:-[]}" '{script: $script, args: $args}')"; }

# wd_text SCRIPT: the script's result as plain text.
wd_text() { wd_js "$1" | jq -r '.'; }

# wd_wait SCRIPT: waits until the script returns true (at most WD_WAIT_SECONDS).
wd_wait() {
    local tries=$((WD_WAIT_SECONDS * 5))
    for _ in $(seq "$tries"); do
        [[ "$(wd_js "$1" 2>/dev/null)" == "true" ]] && return 0
        sleep 0.2
    done
    echo "waited ${WD_WAIT_SECONDS}s in vain for: $1" >&2
    return 1
}

wd_element() { wd_call POST /element "$(jq -n --arg css "$1" '{using: "css selector", value: $css}')" | jq -r 'to_entries[0].value'; }

# wd_type CSS TEXT: types into the element (a trailing \n in TEXT presses Enter).
wd_type() {
    local element
    element=$(wd_element "$1") || return 1
    wd_call POST "/element/$element/value" "$(jq -n --arg text "$2" '{text: $text}')" >/dev/null
}

wd_click() {
    local element
    element=$(wd_element "$1") || return 1
    wd_call POST "/element/$element/click" '{}' >/dev/null
}

# wd_screenshot FILE: the viewport as a PNG.
wd_screenshot() { wd_call GET /screenshot | jq -r '.' | base64 -d >"$1"; }

# wd_cookies: the session's cookies as a JSON array.
wd_cookies() { wd_call GET /cookie; }

# wd_browser_log: what the page wrote to the browser console (errors, policy violations).
wd_browser_log() { wd_call POST /se/log '{"type": "browser"}'; }
