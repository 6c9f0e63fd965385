# A finished wave shows a banner with what it paid and a countdown to the next wave, and the
# banner goes when the next wave starts.
source "$(dirname "$0")/lib.sh"

DATA="$WORK/device"
script=$( cat <<EOS
wait WaveText 20
wait WaveBanner 120
expect WaveBannerTitle Wave 1 Cleared
after 1 screenshot $WORK/wave_banner.png
waitgone WaveBanner 60
expect WaveText Wave 2
after 0.5 quit
EOS
)
run_game "$DATA" "$(echo "$script" | write_script wave_banner)" offline
[[ -s "$WORK/wave_banner.png" ]] || fail "no screenshot of the banner"
