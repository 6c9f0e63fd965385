# The store's daily gift is taken once per server day: a second visit the same day offers the
# gem videos instead, and the gift comes back only once the window on server time has passed.
source "$(dirname "$0")/lib.sh"
device="$WORK/device"
profile="$device/profile.save"

script=$( { script_to_menu; cat <<'EOS'
after 0.5 tap StoreTab
wait FreeGiftButton 10
waittext FreeGemInfoText 20 FREE
after 0.3 tap FreeGiftButton
waittext GemText 5 5
wait RewardedGemButton 5
absent FreeGiftButton
after 0.5 quit
EOS
} | write_script first_visit)
run_game "$device" "$script"
expect_eq "$(json_field "$profile" .current_user.Gem)" "5" "gems after the gift"
claim=$(json_field "$profile" .current_user.DailyFreeGemClaimTime)
now=$(date -u +%s)
(( claim > now + 86000 && claim <= now + 86400 )) || fail "the window should end a day after the gift, got $claim at $now"

script=$(cat <<'EOS' | write_script same_day
wait PlayButton 20
after 0.5 tap StoreTab
wait RewardedGemButton 20
absent FreeGiftButton
expect GemText 5
after 0.5 quit
EOS
)
run_game "$device" "$script"
expect_eq "$(json_field "$profile" .current_user.Gem)" "5" "gems on a second visit the same day"

# The day's window has passed (as the server's clock sees it).
jq '.current_user.DailyFreeGemClaimTime = (now | floor) - 60' "$profile" >"$profile.new" && mv "$profile.new" "$profile"
script=$(cat <<'EOS' | write_script next_day
wait PlayButton 20
after 0.5 tap StoreTab
wait FreeGiftButton 10
waittext FreeGemInfoText 20 FREE
after 0.3 tap FreeGiftButton
waittext GemText 5 10
after 0.5 quit
EOS
)
run_game "$device" "$script"
expect_eq "$(json_field "$profile" .current_user.Gem)" "10" "gems after the next day's gift"
