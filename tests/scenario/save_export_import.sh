# A player moves their progress to another device by a save text. Device A reaches wave 41,
# takes crowns and gems and exports: the popup names the file in A's data folder, which holds
# one save line. Device B, a fresh install signed in to its own account, gets that file in its
# data folder and imports it: the confirmation shows A's best wave, crowns and gems, and after
# "Replace" B plays on with A's progress under B's account, which the backend stores as B's
# newest cloud save; B's replaced profile is kept as a backup. A tampered text is refused with
# the reason, and B's profile stays byte for byte as it was.
source "$(dirname "$0")/lib.sh"
start_server

# Device A: W twice in the first battle (to wave 41), end the run, then crowns and gems in the
# menu, then export.
device_a=$( { cat <<EOS
wait WaveText 20
after 1 key W
after 0.5 key W
after 2 tap SettingsButton
wait EndRoundButton 10
after 0.5 tap EndRoundButton
waittext EndRoundButtonText 5 Tap Again to End Run
after 0.3 tap EndRoundButton
wait HomeButton 10
after 3 tap HomeButton
wait PlayButton 30
after 0.5 key C
after 0.5 key G
EOS
    script_first_tutorial_step
    cat <<EOS
after 0.5 tap SettingsButton
wait ExportSaveButton 10
after 0.5 tap ExportSaveButton
wait ExportPathText 10
expect ExportMessageText Your save is on the clipboard and in this file:
expect ExportPathText $WORK/A/ringfort-save.txt
after 0.5 screenshot $WORK/export.png
after 0.3 tap ExportDoneButton
waitgone ExportPathText 10
after 0.5 quit
EOS
} | write_script device_a)
GAME_FLAGS=--developer run_game "$WORK/A" "$device_a" "$SERVER_URL"

export_file="$WORK/A/ringfort-save.txt"
[[ -f "$export_file" ]] || fail "no export file in A's data folder"
expect_eq "$(wc -l <"$export_file" | tr -d ' ')" "1" "lines in the export file"
expect_eq "$(head -c 16 "$export_file")" "RINGFORT-SAVE-1:" "the export file's prefix"
a_profile="$WORK/A/profile.save"
best_wave=$(json_field "$a_profile" '.current_user.HighestWaves | max')
gems=$(json_field "$a_profile" '.current_user.Gem')
crowns=$(json_field "$a_profile" '.current_user.Crown')
((best_wave >= 41)) || fail "A's best wave is $best_wave, expected at least 41"
# 300M from the developer key and a few crowns of the run: shown as 300.00M.
jq -e '.current_user.Crown | tonumber | . >= 3e8 and . < 3.00005e8' "$a_profile" >/dev/null ||
    fail "A's crowns are $crowns, expected 300M and a few"

# Device B signs up (and quits, which saves its profile).
sign_up_b=$( { script_to_menu
    script_first_tutorial_step
    script_open_cloud_save
    script_fill SignUpEmailInput "b@example.com"
    script_fill SignUpPasswordInput "secret1"
    cat <<EOS
after 0.3 tap SignUpButton
wait LoggedInPanel 30
after 0.5 tap CloseButton
waitgone CloudSavePanel 10
after 0.5 quit
EOS
} | write_script sign_up_b)
run_game "$WORK/B" "$sign_up_b" "$SERVER_URL"
b_profile="$WORK/B/profile.save"
b_id=$(sql "$SERVER_DB" "SELECT user_id FROM accounts WHERE email = 'b@example.com'")
expect_eq "$(json_field "$b_profile" '.current_user.Gem')" "0" "B's gems before the import"

open_import() {
    cat <<EOS
wait PlayButton 30
after 0.5 tap SettingsButton
wait ImportSaveButton 10
after 0.5 tap ImportSaveButton
wait ImportFileButton 10
expect ImportFilePathText $WORK/B/ringfort-save.txt
EOS
}

# A tampered text, one character of the payload changed, in B's data folder and on the
# clipboard: refused from both with the reason, and nothing changes. The game runs offline and is
# killed afterwards, so anything on disk that changed was changed by the import (and the cloud
# copy does not move ahead of the one this device saved).
sed 's/^\(RINGFORT-SAVE-1:.\{20\}\)./\1#/' "$export_file" >"$WORK/tampered.txt"
cp "$WORK/tampered.txt" "$WORK/B/ringfort-save.txt"
before=$(sha256sum <"$b_profile")
refused=$( { open_import
    cat <<EOS
after 0.5 tap ImportFileButton
wait ImportMessageText 10
expect ImportMessageText This save is damaged or incomplete. Nothing was changed.
absent ImportConfirmPanel
after 0.3 clipboardfile $WORK/tampered.txt
after 0.3 tap ImportClipboardButton
expect ImportMessageText This save is damaged or incomplete. Nothing was changed.
absent ImportConfirmPanel
after 0.5 screenshot $WORK/import-refused.png
after 0.3 tap CloseButton
waitgone ImportFileButton 10
expect GemText 0
after 0.5 kill
EOS
} | write_script tampered)
run_game "$WORK/B" "$refused" offline 137
expect_eq "$(sha256sum <"$b_profile")" "$before" "B's profile after the refused import"

# A's export file in B's data folder: the confirmation shows A's progress; Replace takes it.
cp "$export_file" "$WORK/B/ringfort-save.txt"
device_b=$( { open_import
    cat <<EOS
after 0.5 tap ImportFileButton
wait ImportConfirmPanel 10
expect ImportBestWaveText Best wave: $best_wave
expect ImportCrownsText Crowns: 300.00M
expect ImportGemsText Gems: $gems
after 0.5 screenshot $WORK/import-confirmation.png
after 0.3 tap ImportReplaceButton
wait PlayButton 30
waittext GemText 10 $gems
after 3 quit
EOS
} | write_script device_b)
run_game "$WORK/B" "$device_b" "$SERVER_URL"

progress='.current_user | {Gem, Crown, HighestWaves, WorkshopUpgradeDataLevels, RunCount, TotalCrownEarned}'
expect_eq "$(jq -c "$progress" "$b_profile")" "$(jq -c "$progress" "$a_profile")" "B's progress after the import"
expect_eq "$(json_field "$b_profile" '.current_user.UserId')" "$b_id" "B's account after the import"
expect_eq "$(json_field "$b_profile" '.current_user.Email')" "b@example.com" "B's e-mail after the import"
expect_eq "$(sql "$SERVER_DB" "SELECT json_extract(CAST(data AS TEXT), '\$.Gem') FROM profiles WHERE user_id = '$b_id'")" \
    "$gems" "the gems of B's cloud save"
backup=$(ls "$WORK/B"/profile-backup-*.save)
expect_eq "$(json_field "$backup" '.current_user.Gem')" "0" "B's replaced profile, kept as a backup"
expect_eq "$(json_field "$backup" '.current_user.UserId')" "$b_id" "the account of B's backup"
