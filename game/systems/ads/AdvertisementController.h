#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Scheduler.h"
#include "game/rules/store/RewardedType.h"
#include "game/systems/analytics/TrackingConsentEvents.h"
#include "services/AdMediation.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ringfort {

class ByteBrewController;
class HouseAdMediation;
class UserController;

/// The game's one contact with the ad mediation: starts it after start-up, keeps one rewarded
/// video loaded, shows it for a purpose and tells the asking screen, exactly once, how it
/// ended. One rewarded request runs at a time. Interstitials and banners are wired but unused.
class AdvertisementController : public Component {
public:
    /// Raised once the ad service has initialised, with whether tracking is allowed (declared
    /// with the tracking controller, which hears it; each thread's own, like the hook itself).
    static inline thread_local Hook<bool>& TrackingEnabled = TrackingConsentEvents::TrackingEnabled;
    /// Set by the program for the engines of its thread (the game sets its house mediation).
    static inline thread_local AdMediation* SharedMediation = nullptr;

    /// Seconds from Init to starting the mediation.
    static constexpr double INIT_DELAY = 2.0;
    /// Seconds before a failed load is tried again.
    static constexpr double LOAD_RETRY_DELAY = 3.0;
    /// Seconds a hidden video waits for a reward that is still on its way.
    static constexpr double REWARD_GRACE_SECONDS = 1.0;
    /// Longest network name the analytics events carry.
    static constexpr int NETWORK_NAME_LIMIT = 32;
    /// Toast when a video could not be shown.
    static constexpr const char* SHOW_FAILED_MESSAGE = "The video could not be shown. Nothing was charged.";

    /// The ad units; only the rewarded one is real.
    std::string RewardedAdUnit = "house-rewarded";
    std::string InterstitialAdUnit = "placeholder-interstitial";
    std::string BannerAdUnit = "placeholder-banner";

    Hook<> OnRewardedAdLoaded;
    Hook<> OnRewardedAdRewarded;
    Hook<> OnRewardedAdClosed;
    Hook<> OnRewardedAdShowRequested;
    Hook<> OnInterstitialAdLoaded;
    Hook<> OnInterstitialAdOpened;
    Hook<> OnInterstitialAdClosed;
    Hook<> OnInterstitialAdFailedToDisplay;
    Hook<> OnBannerAdLoaded;
    Hook<const AdInfo&> OnAdRevenuePaidEvent;

    using RewardedFinished = std::function<void(RewardedOutcome)>;

    AdvertisementController();
    ~AdvertisementController() override;

    /// The mediation used from Init on (default: SharedMediation, else an own house mediation).
    void SetMediation(AdMediation* mediation) { _mediation = mediation; }
    AdMediation& Mediation();
    void SetSources(UserController* users, ByteBrewController* byteBrew);

    /// Starts the ad service after a short wait; called once by start-up.
    void Init();
    bool IsInitialized() const { return _initialized; }
    void OnDestroy() override;

    /// A rewarded video can be shown now (loaded, and no other one is playing).
    bool IsRewardedVideoLoaded() const;
    /// A rewarded request is between its show and its end.
    bool IsRewardedVideoPlaying() const { return static_cast<bool>(_request); }
    /// Shows the loaded rewarded video for type; onFinished runs exactly once with how it
    /// ended. False (and nothing happens) when no video can be shown now.
    bool ShowRewardedVideo(RewardedType type, RewardedFinished onFinished);

    bool IsInterstitialLoaded() const;
    void ShowInterstitial();
    void LoadInterstitial();
    void ShowBanner();
    void HideBanner();
    bool IsBannerLoaded() const { return _bannerLoaded; }

    /// Analytics lines written for ad happenings (action, ad type, network, unit), newest last.
    const std::vector<std::string>& AdEvents() const { return _adEvents; }
    /// Crash-reporter lines left by the ad callbacks, newest last.
    const std::vector<std::string>& Breadcrumbs() const { return _breadcrumbs; }

private:
    struct Request {
        RewardedType Type;
        RewardedFinished OnFinished;
        bool Rewarded = false;
        bool Hidden = false;
    };

    void StartMediation();
    void RegisterCallbacks();
    void RequestRewarded();
    void OnRewardedLoaded(const AdInfo& info);
    void OnRewardedLoadFailed();
    void OnRewardedDisplayFailed(const AdInfo& info);
    void OnRewardedReward();
    void OnRewardedHidden(const AdInfo& info);
    void Finish(RewardedOutcome outcome);
    void CountWatched(RewardedType type);
    void AdEvent(const std::string& action, const std::string& adType, const AdInfo& info);
    void Breadcrumb(const std::string& prefix, const AdInfo& info);
    void NextFrame(std::function<void()> fn);
    void After(double seconds, std::function<void()> fn);

    AdMediation* _mediation = nullptr;
    std::unique_ptr<HouseAdMediation> _ownMediation;
    UserController* _userController = nullptr;
    ByteBrewController* _byteBrewController = nullptr;
    std::unique_ptr<Request> _request;
    WaitHandle _graceWait = 0;
    bool _initialized = false;
    bool _bannerLoaded = false;
    std::vector<std::string> _adEvents;
    std::vector<std::string> _breadcrumbs;
};

}  // namespace ringfort
