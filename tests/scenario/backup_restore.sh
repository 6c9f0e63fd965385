# A player goes back to an earlier day's progress. The first day's save is kept as that day's
# backup; a day later (the test renames the backup to yesterday's date, which is all a day
# changes for them) the player has more gems and opens the backups: today's and yesterday's are
# listed, a damaged one is not; choosing yesterday's shows its day, best wave, crowns and gems,
# and restoring it brings yesterday's gems back, with today's progress kept as today's backup.
source "$(dirname "$0")/lib.sh"

today=$(date -u +%F)
yesterday=$(date -u -d "$today - 1 day" +%F)
three_days_ago=$(date -u -d "$today - 3 days" +%F)
data="$WORK/device"
backup_of() { echo "$data/profile-backup-$1.save"; }

# Day one: a new profile (kept as today's backup at its first save), then 1,000 gems.
day_one=$( { script_to_menu
    cat <<EOS
after 0.5 key G
waittext GemText 5 1000
after 0.5 quit
EOS
} | write_script day_one)
GAME_FLAGS=--developer run_game "$data" "$day_one"
[[ -f "$(backup_of "$today")" ]] || fail "no backup of the first day"
expect_eq "$(json_field "$(backup_of "$today")" '.current_user.Gem')" "0" "the gems of the first day's backup"
expect_eq "$(json_field "$data/profile.save" '.current_user.Gem')" "1000" "the gems at the end of day one"

# A day passes; a damaged backup from three days ago lies beside them.
mv "$(backup_of "$today")" "$(backup_of "$yesterday")"
printf '{"current_user": {"Gem": 5' >"$(backup_of "$three_days_ago")"
old_crowns=$(json_field "$(backup_of "$yesterday")" '.current_user.Crown')

# Day two: the start keeps today's backup (1,000 gems); 1,000 more; then yesterday's is restored.
day_two=$( { cat <<EOS
wait PlayButton 30
after 0.5 key G
waittext GemText 5 2000
after 0.5 tap SettingsButton
wait BackupsButton 10
after 0.5 tap BackupsButton
wait BackupRow0 10
expect BackupRow0Text $today: best wave 0
expect BackupRow1Text $yesterday: best wave 0
absent BackupRow2
absent BackupsEmptyText
after 0.5 screenshot $WORK/backups.png
after 0.3 tap BackupRow1
wait BackupConfirmPanel 10
expect BackupQuestion Restore the backup of $yesterday?
expect BackupBestWaveText Best wave: 0
expect BackupCrownsText Crowns: $old_crowns
expect BackupGemsText Gems: 0
after 0.5 screenshot $WORK/restore-confirmation.png
after 0.3 tap BackupRestoreButton
wait PlayButton 30
waittext GemText 10 0
after 0.5 quit
EOS
} | write_script day_two)
GAME_FLAGS=--developer run_game "$data" "$day_two"

expect_eq "$(json_field "$data/profile.save" '.current_user.Gem')" "0" "the gems after restoring yesterday's backup"
expect_eq "$(json_field "$(backup_of "$today")" '.current_user.Gem')" "2000" "today's backup: the profile it replaced"
expect_eq "$(json_field "$(backup_of "$yesterday")" '.current_user.Gem')" "0" "yesterday's backup, still kept"
expect_eq "$(ls "$data" | grep -c -- '-backup-')" "3" "backup files (the damaged one left as it was)"
