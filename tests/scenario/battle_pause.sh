# A popup opened in a battle holds the battle while the player reads it: the settings (from their
# button or from Back, which arrives as Escape), an upgrade's information and the rating popup
# opened from the settings. Each stays open for a minute of the game's clock, longer than the
# first wave takes when nothing holds it (the first row shows that), and the first wave is still
# on when it closes; the battle then goes on into the second wave.
source "$(dirname "$0")/lib.sh"

HOLD=60  # seconds each popup stays open; the first wave of the seeded battle is over in about 35

# open ROW / close ROW: the taps that open the row's popup and wait until it shows, then close it.
open() {
    case "$1" in
    none) ;;
    settings) printf 'after 0.5 tap SettingsButton\nwait SoundButton 10\n' ;;
    back) printf 'after 0.5 key Escape\nwait SoundButton 10\n' ;;
    information) printf 'after 0.5 tap AttackTab\nafter 0.5 tap CriticalChanceInformationButton\nwait WorkshopInformationCloseButton 10\n' ;;
    rating) printf 'after 0.5 tap SettingsButton\nwait RateUsButton 10\nafter 0.5 tap RateUsButton\nwait LaterButton 10\n' ;;
    esac
}
close() {
    case "$1" in
    none) ;;
    settings | back) printf 'after 0.5 key Escape\nwaitgone SoundButton 10\n' ;;
    information) printf 'after 0.5 tap WorkshopInformationCloseButton\nwaitgone WorkshopInformationCloseButton 10\n' ;;
    rating) printf 'after 0.5 tap LaterButton\nwaitgone LaterButton 10\nabsent SoundButton\n' ;;
    esac
}

# row   wave shown after the hold
cases=(
  "none         Wave [2-9]"
  "settings     Wave 1"
  "back         Wave 1"
  "information  Wave 1"
  "rating       Wave 1"
)
for row in "${cases[@]}"; do
    read -r name wave <<<"$row"
    script=$( {
        echo "wait WaveText 20"
        echo "expect WaveText Wave 1"
        open "$name"
        echo "after $HOLD screenshot $WORK/$name-held.png"
        echo "expectmatch WaveText $wave"
        close "$name"
        [[ "$name" == none ]] || echo "waittext WaveText 120 Wave 2"
        echo "after 0.3 quit"
    } | write_script "$name")
    run_game "$WORK/$name" "$script" offline
    log "ok: $name: '$wave' after $HOLD s"
done
