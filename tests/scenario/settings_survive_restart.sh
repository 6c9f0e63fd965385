# Sound off in the menu settings survives a quit and a restart: the preferences file holds it at
# once, and the next start shows the switch off.
source "$(dirname "$0")/lib.sh"

DATA="$WORK/device"
# The battle's settings popup holds the sound switch; a new profile starts in a battle.
sound_off=$( cat <<'EOS'
wait WaveText 20
after 0.5 tap SettingsButton
wait SoundButton 10
expect SoundButtonText Sound ON
after 0.3 tap SoundButton
waittext SoundButtonText 5 Sound OFF
after 0.3 quit
EOS
)
run_game "$DATA" "$(echo "$sound_off" | write_script sound_off)" offline
expect_eq "$(json_field "$DATA/prefs.json" '.settings' | jq -r '.IsSoundMuted')" "true" "the stored sound setting"

# The second start opens the menu; the battle's settings are one run away.
restart=$( { echo "wait PlayButton 20"; script_first_tutorial_step; cat <<'EOS'
after 0.5 tap PlayButton
wait WaveText 20
after 0.5 tap SettingsButton
wait SoundButton 10
expect SoundButtonText Sound OFF
after 0.3 quit
EOS
} )
run_game "$DATA" "$(echo "$restart" | write_script restart)" offline
