/*
 * Runs the daily gift from two User fields, the end of the window and the videos counted in it.
 * State reads them, ClaimGift moves the end and clears the count, and CountVideo raises the count.
 * Gems are returned for the caller to pay out.
 */
#include "game/rules/store/FreeGemRules.h"

#include "game/rules/profile/User.h"

#include <algorithm>

namespace ringfort {

bool FreeGemRules::CapClaimTime(User& user, int serverNow) {
    if (serverNow < 0 || user.DailyFreeGemClaimTime <= serverNow + DAILY_WINDOW_SECONDS) return false;
    user.DailyFreeGemClaimTime = serverNow + DAILY_WINDOW_SECONDS;
    return true;
}

FreeGemState FreeGemRules::State(int claimTime, int watchCount, int serverNow) {
    if (serverNow < 0) return FreeGemState::WaitingForTime;
    // The end second still belongs to the window: a claim time of 1000 is due from 1001.
    if (claimTime <= 0 || claimTime < serverNow) return FreeGemState::GiftDue;
    return watchCount < VIDEOS_PER_WINDOW ? FreeGemState::Watching : FreeGemState::Completed;
}

FreeGemState FreeGemRules::State(const User& user, int serverNow) {
    return State(user.DailyFreeGemClaimTime, user.RewardedGemWatchCount, serverNow);
}

int FreeGemRules::ClaimGift(User& user, int serverNow) {
    // Guards against a second claim, which would otherwise restart the window and its videos.
    if (State(user, serverNow) != FreeGemState::GiftDue) return 0;
    user.DailyFreeGemClaimTime = serverNow + DAILY_WINDOW_SECONDS;
    user.RewardedGemWatchCount = 0;
    return GIFT_GEMS;
}

int FreeGemRules::CountVideo(User& user) {
    if (user.RewardedGemWatchCount >= VIDEOS_PER_WINDOW) return 0;
    ++user.RewardedGemWatchCount;
    return VIDEO_GEMS;
}

int FreeGemRules::VideosLeft(const User& user) { return std::max(0, VIDEOS_PER_WINDOW - user.RewardedGemWatchCount); }

}  // namespace ringfort
