# A player who forgot the password asks for the reset mail, types the mailed code and a new
# password, and signs in with the new one; the old one no longer works. The standalone server's
# mail goes to its outbox folder, where this driver reads the code and hands it to the game.
source "$(dirname "$0")/lib.sh"
start_server

EMAIL=forgetful@example.com
OLD=oldsecret
NEW=newsecret2
CODE_FILE="$WORK/code.txt"

sign_up=$( { script_to_menu; script_open_cloud_save
    script_fill SignUpEmailInput "$EMAIL"
    script_fill SignUpPasswordInput "$OLD"
    echo "after 0.3 tap SignUpButton"
    echo "wait LoggedInPanel 30"
    echo "after 0.5 quit"
} | write_script sign_up)
run_game "$WORK/first" "$sign_up" "$SERVER_URL"
old_hash=$(sql "$SERVER_DB" "SELECT password_hash FROM accounts")

# On a second device: a wrong password, the mail, the code, the new password, a sign-in with it.
reset=$( { script_to_menu; script_open_cloud_save
    echo "after 0.3 tap SignInTextButton"
    echo "wait LoginPanel 5"
    script_fill LoginEmailInput "$EMAIL"
    script_fill LoginPasswordInput "notmypassword"
    cat <<EOS
after 0.3 tap LoginButton
waittext RequestErrorText 30 Incorrect password
after 0.3 tap RequestOkButton
waitgone NetworkRequestPopup 5
after 0.3 tap ForgotPasswordButton
wait ResetPanel 30
expect ResetMessageText Password reset mail sent! Type the code from the mail and a new password.
waitfile $CODE_FILE 60
after 0.3 tap ResetCodeInput
after 0.3 typefile $CODE_FILE
EOS
    script_fill ResetPasswordInput "$NEW"
    cat <<EOS
after 0.5 screenshot $WORK/reset.png
after 0.3 tap ResetPasswordButton
wait LoginPanel 30
waittext InfoText 5 Password changed. Sign in with your new password.
EOS
    script_fill LoginPasswordInput "$NEW"
    cat <<EOS
after 0.3 tap LoginButton
wait LoggedInPanel 30
expect EmailText $EMAIL
after 0.5 quit
EOS
} | write_script reset)

run_game "$WORK/second" "$reset" "$SERVER_URL" &
game=$!
# The mail the server wrote: its code is the line after "Your reset code".
waited=0
until mail=$(ls "$SERVER_OUTBOX"/*.eml 2>/dev/null | head -n1) && [[ -n "$mail" ]]; do
    ((waited++ < 600)) || { kill "$game" 2>/dev/null; fail "no reset mail within 60 s"; }
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
[[ -n "${mail:-}" ]] || { wait "$game"; fail "the game ended before the reset mail was written"; }
grep -q "^To: $EMAIL" "$mail" || fail "the reset mail is not addressed to $EMAIL"
code=$(tr -d '\r' <"$mail" | awk '/Your reset code/ {getline; getline; print; exit}')
[[ -n "$code" ]] || fail "no code in the reset mail $mail"
echo "$code" >"$CODE_FILE.part" && mv "$CODE_FILE.part" "$CODE_FILE"
wait "$game" || fail "the reset journey failed"

[[ "$(sql "$SERVER_DB" "SELECT password_hash FROM accounts")" != "$old_hash" ]] || fail "the stored password did not change"
log "ok: the stored password hash changed"
expect_eq "$(sql "$SERVER_DB" "SELECT COUNT(*) FROM oob_codes")" "0" "reset codes left unused"

# With the game's own embedded server the mail stays on this machine: the popup says where.
embedded=$( { script_to_menu; script_open_cloud_save
    script_fill SignUpEmailInput "$EMAIL"
    script_fill SignUpPasswordInput "$OLD"
    cat <<EOS
after 0.3 tap SignUpButton
wait LoggedInPanel 30
after 0.3 tap LogOutButton
after 0.3 tap LogOutLastButton
wait WaveText 20
after 1 key R
wait PlayButton 20
EOS
    script_open_cloud_save
    echo "after 0.3 tap SignInTextButton"
    script_fill LoginEmailInput "$EMAIL"
    cat <<EOS
after 0.3 tap ForgotPasswordButton
wait ResetPanel 30
expect ResetMessageText Password reset mail sent! Type the code from the mail and a new password. This game's own server keeps its mail in $WORK/embedded/mail-outbox
after 0.5 quit
EOS
} | write_script embedded)
run_game "$WORK/embedded" "$embedded" embedded
grep -q "^To: $EMAIL" "$WORK"/embedded/mail-outbox/*.eml || fail "no reset mail in the embedded server's outbox"
log "ok: the embedded server's mail is where the popup says"
