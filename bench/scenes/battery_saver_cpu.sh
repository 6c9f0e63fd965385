#!/usr/bin/env bash
# CPU seconds per minute of a busy wave with the battery saver off and on, windowed under a
# virtual display. The held scene is the busy wave with its enemies standing at the rim, so the
# base lives and the wave stays busy for the whole minute; twenty units are bought first.
# Usage: bench/scenes/battery_saver_cpu.sh RINGFORT_BINARY [ROUNDS] [WxH]
set -euo pipefail
bin=$1 rounds=${2:-1} size=${3:-540x960}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/ringfort-saver.XXXXXX)
trap 'rm -rf "$work"' EXIT
{ echo "wait CreativeUpgradeButton1 15"
  for _ in $(seq 20); do echo "after 0.1 tap CreativeUpgradeButton1"; done
  echo "after 60 quit"; } > "$work/busy.script"
for round in $(seq "$rounds"); do
    for saver in false true; do
        data="$work/data-$saver-$round"
        mkdir -p "$data"
        # The settings as the game stores them, so the run starts with the saver as chosen.
        printf '{"settings":"{\\"IsSoundMuted\\":true,\\"IsVibrateMuted\\":false,\\"Notation\\":\\"Short\\",\\"IsBatterySaverOn\\":%s}","settings_hash":"null"}' \
            "$saver" > "$data/prefs.json"
        xvfb-run -a -s "-screen 0 ${size}x24" /usr/bin/time -f "%U %S %e" -o "$work/time" \
            "$bin" --size "$size" --backend offline --seed 7 --data-dir "$data" \
            --creative "$here/busy_wave_held.json" --script "$work/busy.script" --stats > "$work/log" 2>&1 || {
            echo "run failed:"; tail -5 "$work/log"; exit 1; }
        read -r user sys wall < "$work/time"
        rate=$(grep -o '[0-9.]* frames per second' "$work/log" || true)
        awk -v u="$user" -v s="$sys" -v w="$wall" -v saver="$saver" -v r="$round" -v rate="$rate" \
            'BEGIN { printf "round %d saver %-5s: %.1f s CPU (user %.1f + sys %.1f) in %.1f s wall = %.1f CPU s per minute, %s\n", r, saver, u + s, u, s, w, (u + s) * 60 / w, rate }'
    done
done
