#!/usr/bin/env bash
# CPU seconds per minute of a busy wave, windowed under a virtual display: with the battery saver
# off, with it on, and with it off but the window's input focus taken away (xdotool) once the
# units are bought. The held scene is the busy wave with its enemies standing at the rim, so the
# base lives and the wave stays busy for the whole minute; twenty units are bought first.
# Usage: bench/scenes/battery_saver_cpu.sh RINGFORT_BINARY [ROUNDS] [WxH]
set -euo pipefail
bin=$(realpath "$1") rounds=${2:-1} size=${3:-540x960}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/ringfort-saver.XXXXXX)
trap 'rm -rf "$work"' EXIT
{ echo "wait CreativeUpgradeButton1 15"
  for _ in $(seq 20); do echo "after 0.1 tap CreativeUpgradeButton1"; done
  echo "after 60 quit"; } > "$work/busy.script"

# One minute of the busy wave; prints "user sys wall" of the game process and its frame rate.
measure() {  # mode: off | saver | unfocused
    local mode=$1 data="$work/data-$1" saver=false
    [ "$mode" = saver ] && saver=true
    rm -rf "$data" && mkdir -p "$data"
    # The settings as the game stores them, so the run starts with the saver as chosen.
    printf '{"settings":"{\\"IsSoundMuted\\":true,\\"IsVibrateMuted\\":false,\\"Notation\\":\\"Short\\",\\"IsBatterySaverOn\\":%s}","settings_hash":"null"}' \
        "$saver" > "$data/prefs.json"
    local unfocus=""
    # Focus to the root window: the game's window keeps drawing but has lost the input focus.
    [ "$mode" = unfocused ] && unfocus="sleep 8; xdotool windowfocus \$(xdotool search --maxdepth 0 --name '' | head -1);"
    xvfb-run -a -s "-screen 0 ${size}x24" bash -c "
        /usr/bin/time -f '%U %S %e' -o '$work/time' '$bin' --size $size --backend offline --seed 7 \
            --data-dir '$data' --creative '$here/busy_wave_held.json' --script '$work/busy.script' --stats \
            > '$work/log' 2>&1 &
        $unfocus
        wait" || { echo "run failed:"; tail -5 "$work/log"; exit 1; }
    read -r user sys wall < "$work/time"
    local rate
    rate=$(grep -o '[0-9.]* frames per second' "$work/log" || true)
    awk -v u="$user" -v s="$sys" -v w="$wall" -v mode="$mode" -v r="$round" -v rate="$rate" \
        'BEGIN { printf "round %d %-9s: %.1f s CPU (user %.1f + sys %.1f) in %.1f s wall = %.1f CPU s per minute, %s\n", r, mode, u + s, u, s, w, (u + s) * 60 / w, rate }'
}

for round in $(seq "$rounds"); do
    for mode in off saver unfocused; do measure "$mode"; done
done
