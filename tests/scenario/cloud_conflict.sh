# Two devices, one account. Device C signs up with 2,000 gems; device D, a fresh install, signs in
# to the same account and is asked which save to keep. "Cloud" restores C's profile and the next
# upload from D is accepted; "This Device" then "Erase Cloud" keeps D's profile and stores it in
# the cloud in place of C's.
source "$(dirname "$0")/lib.sh"
start_server

EMAIL=shared@example.com
PASSWORD=secret1

# Device C: two developer gem gifts (1,000 each) in the menu, then sign up.
device_c=$( { script_to_menu
    echo "after 0.5 key G"
    echo "after 0.5 key G"
    echo "waittext GemText 5 2000"
    script_open_cloud_save
    script_fill SignUpEmailInput "$EMAIL"
    script_fill SignUpPasswordInput "$PASSWORD"
    cat <<EOS
after 0.3 tap SignUpButton
wait LoggedInPanel 30
after 0.5 quit
EOS
} | write_script device_c)
GAME_FLAGS=--developer run_game "$WORK/C" "$device_c" "$SERVER_URL"
user_id=$(sql "$SERVER_DB" "SELECT user_id FROM accounts")
cloud() { sql "$SERVER_DB" "SELECT $1 FROM profiles WHERE user_id = '$user_id'"; }
expect_eq "$(cloud "json_extract(CAST(data AS TEXT), '\$.Gem')")" "2000" "C's gems in the cloud"
expect_eq "$(cloud sync_version)" "1" "the cloud version after C"

# Device D signs in; the conflict popup shows both saves. The script's ending comes from stdin.
sign_in_on() {  # NAME: a script that signs in and waits for the conflict popup
    { script_to_menu; script_open_cloud_save
        echo "after 0.3 tap SignInTextButton"
        echo "wait LoginPanel 5"
        script_fill LoginEmailInput "$EMAIL"
        script_fill LoginPasswordInput "$PASSWORD"
        cat <<EOS
after 0.3 tap LoginButton
wait CloudSaveFoundPanel 30
expect LocalText Highest Wave: 0
expect CloudText Highest Wave: 0
expect LocalGemText 0
expect CloudGemText 2000
EOS
        cat
    } | write_script "$1"
}

# "Cloud": D takes C's profile, the menu reloads with C's gems.
use_cloud=$(sign_in_on use_cloud <<EOS
after 0.5 screenshot $WORK/conflict.png
after 0.3 tap UseCloudButton
waitgone CloudSaveFoundPanel 10
wait PlayButton 20
waittext GemText 10 2000
after 0.5 quit
EOS
)
run_game "$WORK/D" "$use_cloud" "$SERVER_URL"
expect_eq "$(json_field "$WORK/D/profile.save" '.current_user.Gem')" "2000" "D's gems after taking the cloud save"
expect_eq "$(json_field "$WORK/D/profile.save" '.current_user.SyncVersion')" "2" "D's version after taking the cloud save"

# D starts again with its remembered account: its upload is accepted, no second conflict.
restart=$( { echo "wait PlayButton 30"
    echo "after 3 screenshot $WORK/restarted.png"
    echo "absent CloudSaveFoundPanel"
    echo "after 0.5 quit"
} | write_script restart_d)
run_game "$WORK/D" "$restart" "$SERVER_URL"
expect_eq "$(cloud sync_version)" "3" "the cloud version after D's next upload"
expect_eq "$(cloud "json_extract(CAST(data AS TEXT), '\$.Gem')")" "2000" "the gems in the cloud after D's upload"

# Device E, another fresh install, keeps its own (gemless) profile and erases the cloud's.
keep_local=$(sign_in_on keep_local <<EOS
after 0.3 tap UseLocalButton
wait OverridePanel 5
expect OverrideQuestion Erase the cloud save and keep this device's progress?
after 0.3 tap OverrideCloudSaveButton
waitgone CloudSaveFoundPanel 30
waittext GemText 5 0
after 0.5 quit
EOS
)
run_game "$WORK/E" "$keep_local" "$SERVER_URL"
expect_eq "$(cloud "json_extract(CAST(data AS TEXT), '\$.Gem')")" "0" "the gems in the cloud after E kept its own"
expect_eq "$(cloud "json_extract(CAST(data AS TEXT), '\$.SyncVersion')")" "$(( $(json_field "$WORK/E/profile.save" '.current_user.SyncVersion') - 2 ))" \
    "the stored copy is E's profile as it uploaded it"
