# The game sounds: a battle in a window plays its loop, shots, hits and the wave start through the
# audio device (SDL's disk driver writes what the device would hear to a file); the Sound switch
# silences it at once, and a restart stays silent.
source "$(dirname "$0")/lib.sh"

# run_windowed DATA_DIR SCRIPT AUDIO_FILE: a windowed game (SDL's dummy video: a software window, no GL stack) with its audio
# written to AUDIO_FILE as 16-bit stereo at 44.1 kHz. Headless runs open no audio device.
run_windowed() {
    local data="$1" script="$2" audio="$3" status=0
    mkdir -p "$data"
    log "windowed game in $(basename "$data") runs $(basename "$script")"
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" timeout -s KILL "$GAME_TIMEOUT" \
        "$RINGFORT_BIN" --seed 7 --data-dir "$data" --backend offline --no-vsync --script "$script" \
        >"$data/game.log" 2>&1 || status=$?
    if [[ $status -ne 0 ]]; then
        sed 's/^/   | /' "$data/game.log" >&2
        fail "windowed game exited with $status"
    fi
}

# level FILE [LAST_SECONDS]: "peak rms" of the file's samples, or of its last seconds only.
level() {
    local samples
    if [[ -n "${2:-}" ]]; then samples=$(( $2 * 88200 )); else samples=100000000; fi
    od -An -v -t d2 -w2 "$1" | tail -n "$samples" |
        awk '{ v = $1 < 0 ? -$1 : $1; if (v > p) p = v; s += $1 * $1; n++ }
             END { printf "%d %d\n", p, n ? sqrt(s / n) : 0 }'
}

play=$(write_script play <<'EOS'
wait WaveText 20
after 4 quit
EOS
)
run_windowed "$WORK/on" "$play" "$WORK/on.raw"
read -r peak rms < <(level "$WORK/on.raw")
log "sound on: peak $peak, rms $rms"
(( rms > 300 )) || fail "a battle with Sound on is silent (rms $rms)"
(( peak < 32000 )) || fail "the mix clips (peak $peak)"

mute=$(write_script mute <<'EOS'
wait WaveText 20
after 1 tap SettingsButton
wait SoundButton 10
after 0.3 tap SoundButton
waittext SoundButtonText 5 Sound OFF
after 2.5 quit
EOS
)
run_windowed "$WORK/muted" "$mute" "$WORK/muted.raw"
read -r peak rms < <(level "$WORK/muted.raw" 1)
expect_eq "$peak" "0" "the loudest sample of the last second after Sound off"

restart=$(write_script restart <<'EOS'
wait PlayButton 20
after 2 quit
EOS
)
run_windowed "$WORK/muted" "$restart" "$WORK/restart.raw"
read -r peak rms < <(level "$WORK/restart.raw")
expect_eq "$peak" "0" "the loudest sample of a restart with Sound off"
