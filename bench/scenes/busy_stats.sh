#!/usr/bin/env bash
# Frame figures and peak memory of a busy battle: 260 enemies (bench/scenes/busy_wave.json) against
# twenty units of all four kinds (five each, from a profile prepared with those workshop levels),
# in a window under Xvfb with SDL's default renderer, for SECONDS of battle after it opens.
# Prints the game's --stats lines and /usr/bin/time's CPU seconds and peak resident size.
# Usage: bench/scenes/busy_stats.sh RINGFORT_BINARY [WxH] [SECONDS] [SCREENSHOT.png]
set -euo pipefail
bin=$1 size=${2:-1080x1920} seconds=${3:-8} shot=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/ringfort-busy.XXXXXX)
trap 'rm -rf "$work"' EXIT
printf 'wait WaveText 20\nafter 1 key R\nwait PlayButton 20\nafter 0.5 quit\n' > "$work/make.script"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --backend offline --seed 7 --data-dir "$work/d" \
    --script "$work/make.script" > "$work/make.log" 2>&1
jq '.current_user |= (.TutorialLevel = 3 | .RunCount = 6 | .WorkshopUpgradeDataLevels += {
      "RangeCharacterQuantity": 3, "RocketCharacterSpawnRate": 0, "RocketCharacterQuantity": 4,
      "BomberCharacterSpawnRate": 0, "BomberCharacterQuantity": 4, "LaserCharacterSpawnRate": 0,
      "LaserCharacterQuantity": 4})' "$work/d/profile.save" > "$work/edited"
mv "$work/edited" "$work/d/profile.save" && rm -f "$work/d/profile.save.bak"
{
    printf 'wait PlayButton 20\nafter 0.5 tap PlayButton\nwait WaveText 20\n'
    if [[ -n "$shot" ]]; then printf 'after %s screenshot %s\nafter 0.1 quit\n' "$seconds" "$shot"
    else printf 'after %s quit\n' "$seconds"; fi
} > "$work/busy.script"
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 ${size/x/x}x24" /usr/bin/time -v "$bin" --size "$size" \
    --backend offline --seed 7 --data-dir "$work/d" --creative "$here/busy_wave.json" --script "$work/busy.script" \
    --stats > "$work/busy.log" 2>&1 || { grep -v "^\s" "$work/busy.log" | tail -30; exit 1; }
grep -E "ms \(|rate:|renderer:|User time|System time|Maximum resident" "$work/busy.log"
