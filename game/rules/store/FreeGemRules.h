#pragma once

namespace ringfort {

class User;

/// What the store's free-gem panel offers.
enum class FreeGemState {
    /// The server time is not known yet, so nothing can be taken.
    WaitingForTime,
    /// The daily gift is due.
    GiftDue,
    /// The gift was taken in this window; gem videos remain.
    Watching,
    /// The gift and both videos of the window are used.
    Completed,
};

/// The daily free gift and the gem videos of its window, on trusted server time. The window
/// opens at the gift and lasts a day; a claim time of 0 or less means never taken.
class FreeGemRules {
public:
    static constexpr int DAILY_WINDOW_SECONDS = 86400;
    static constexpr int GIFT_GEMS = 5;
    static constexpr int VIDEO_GEMS = 15;
    static constexpr int VIDEOS_PER_WINDOW = 2;

    /// The panel's state for a claim time (end of the window), a watch count and the server
    /// time now (-1 while unknown).
    static FreeGemState State(int claimTime, int watchCount, int serverNow);
    static FreeGemState State(const User& user, int serverNow);
    /// Opens a new window at serverNow; returns the gems to pay (0 when the gift is not due).
    static int ClaimGift(User& user, int serverNow);
    /// Counts one watched video of the window; returns the gems to pay (0 when none is left).
    /// A video asked for inside the window pays even if the window ended while it played.
    static int CountVideo(User& user);
    /// Videos left in the window.
    static int VideosLeft(const User& user);
    /// A window stored from a device clock that ran ahead ends one window from now at the
    /// latest; returns whether the stored end moved.
    static bool CapClaimTime(User& user, int serverNow);
};

}  // namespace ringfort
