# A new player signs up, on a standalone server and on the game's embedded one: the account popup
# shows the account, and the server holds the account and the profile the game uploaded.
source "$(dirname "$0")/lib.sh"
start_server

EMAIL=first@example.com
script=$( { script_to_menu; script_open_cloud_save
    script_fill SignUpEmailInput "$EMAIL"
    script_fill SignUpPasswordInput "secret1"
    cat <<EOS
after 0.3 tap SignUpButton
wait LoggedInPanel 30
expect EmailText $EMAIL
# The upload right after the sign-up shows at once, not at the next launch.
waittext LastSyncText 20 Synced 0m ago
after 0.5 quit
EOS
} | write_script sign_up)

check_server() {  # DB: the account and its uploaded profile
    expect_eq "$(sql "$1" "SELECT email FROM accounts")" "$EMAIL" "the server's account"
    local user_id
    user_id=$(sql "$1" "SELECT user_id FROM accounts")
    expect_eq "$(sql "$1" "SELECT sync_version FROM profiles WHERE user_id = '$user_id'")" "1" \
        "the stored profile's version"
    expect_eq "$(sql "$1" "SELECT json_extract(CAST(data AS TEXT), '\$.UserId') FROM profiles")" "$user_id" \
        "the stored profile's account"
}

run_game "$WORK/standalone" "$script" "$SERVER_URL"
check_server "$SERVER_DB"

run_game "$WORK/embedded" "$script" embedded
check_server "$WORK/embedded/backend.db"

# Refusals read as sentences: the address is taken, or the server cannot be reached.
refused() {  # NAME SHOWN: a sign-up with the same address that ends on the overlay's message
    { script_to_menu; script_open_cloud_save
        script_fill SignUpEmailInput "$EMAIL"
        script_fill SignUpPasswordInput "secret1"
        echo "after 0.3 tap SignUpButton"
        echo "waittext RequestErrorText 30 $2"
        echo "after 0.5 quit"
    } | write_script "$1"
}
run_game "$WORK/taken" "$(refused taken "An account with this email already exists. Sign in instead.")" "$SERVER_URL"
expect_eq "$(sql "$SERVER_DB" "SELECT COUNT(*) FROM accounts")" "1" "accounts on the server after the refusal"
run_game "$WORK/unreachable" "$(refused unreachable "Could not reach the server. Check your connection and try again.")" \
    "http://127.0.0.1:9"
