# The store's gem video: the daily gift, then a video watched to its reward pays 15 gems once; a
# video that fails to display and one closed before its reward pay nothing and leave the store
# usable; the counts live in the saved profile.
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
waittext FreeGemInfoText 20 2/2
after 0.3 tap RewardedGemButton
after 0.1 tap RewardedGemButton
wait HouseAdCountdown 5
wait AdCloseButton 15
after 0.3 tap AdCloseButton
waitgone HouseAd 5
waittext GemText 5 20
waittext FreeGemInfoText 20 1/2
after 0.5 quit
EOS
} | write_script watched)
run_game "$device" "$script"
expect_eq "$(json_field "$profile" .current_user.Gem)" "20" "gems after the gift and one video"
expect_eq "$(json_field "$profile" .current_user.RewardedGemWatchCount)" "1" "videos counted"
expect_eq "$(json_field "$profile" .current_user.RewardedCount)" "1" "rewarded videos watched"

script=$(cat <<'EOS' | write_script failed
wait PlayButton 20
after 0.5 tap StoreTab
wait RewardedGemButton 10
waittext FreeGemInfoText 20 1/2
after 0.3 tap RewardedGemButton
waittext MessageText 5 The video could not be shown. Nothing was charged.
absent HouseAd
waittext FreeGemInfoText 20 1/2
expect GemText 20
after 0.5 quit
EOS
)
GAME_FLAGS="--ad-faults fail-show" run_game "$device" "$script"
expect_eq "$(json_field "$profile" .current_user.Gem)" "20" "gems after a failed video"
expect_eq "$(json_field "$profile" .current_user.RewardedGemWatchCount)" "1" "videos counted after a failed one"

script=$(cat <<'EOS' | write_script aborted
wait PlayButton 20
after 0.5 tap StoreTab
wait RewardedGemButton 10
waittext FreeGemInfoText 20 1/2
after 0.3 tap RewardedGemButton
wait HouseAd 5
absent AdCloseButton
waitgone HouseAd 10
waittext FreeGemInfoText 20 1/2
expect GemText 20
after 0.5 quit
EOS
)
GAME_FLAGS="--ad-faults close-early" run_game "$device" "$script"
expect_eq "$(json_field "$profile" .current_user.Gem)" "20" "gems after an aborted video"
expect_eq "$(json_field "$profile" .current_user.RewardedCount)" "1" "rewarded videos watched after an aborted one"
