# A run killed hard (SIGKILL, as a crash or a swiped-away app) after wave 2 is not lost: the next
# start offers to resume it, and the crowns it paid are still there.
source "$(dirname "$0")/lib.sh"

DATA="$WORK/device"
# A new profile's first battle starts by itself; a run started from the menu is the resumable kind.
play_and_die=$( { script_to_menu; script_first_tutorial_step; cat <<'EOS'
after 0.5 tap PlayButton
waittext WaveText 300 Wave 3
after 0.2 kill
EOS
} )
run_game "$DATA" "$(echo "$play_and_die" | write_script play_and_die)" offline 137
profile="$DATA/profile.save"
expect_eq "$(json_field "$profile" '.current_user.IsInGame')" "true" "the saved profile's run in progress"
level=$(json_field "$profile" '.current_user.RunModel.Level')
((level >= 2)) || fail "the saved run is at wave $level, expected at least 2"
log "ok: the saved run reached wave $level"
crowns=$(json_field "$profile" '.current_user.Crown | tonumber | floor')
((crowns > 0)) || fail "no crowns were saved from the killed run"
log "ok: $crowns crowns saved"

resume=$( cat <<EOS
wait ResumeButton 30
expect LevelText Level: $level
expect CrownText $crowns
after 0.5 screenshot $WORK/resume.png
after 0.3 quit
EOS
)
run_game "$DATA" "$(echo "$resume" | write_script resume)" offline
