/*
 * Drives the ad mediation and turns its callbacks into hooks, log lines and one outcome per
 * rewarded video. Init waits, StartMediation initialises the service, and RegisterCallbacks routes
 * its events back into this class. A rewarded show lives in _request from ShowRewardedVideo until
 * Finish, and the display, reward and close callbacks all work on that one object. Failed loads
 * are tried again after a delay, and a closed or failed rewarded video starts the next load.
 */
#include "game/systems/ads/AdvertisementController.h"

#include "engine/core/ComponentHandle.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/rules/online/Util.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"
#include "services/HouseAdMediation.h"

namespace ringfort {

AdvertisementController::AdvertisementController() = default;
AdvertisementController::~AdvertisementController() = default;

// Settles the mediation on first use and keeps it: one given through SetMediation wins, then
// SharedMediation, then a house mediation owned by this object. A SharedMediation set after that
// first call is not picked up.
AdMediation& AdvertisementController::Mediation() {
    if (!_mediation) _mediation = SharedMediation;
    if (!_mediation) {
        _ownMediation = std::make_unique<HouseAdMediation>();
        _mediation = _ownMediation.get();
    }
    return *_mediation;
}

void AdvertisementController::SetSources(UserController* users, ByteBrewController* byteBrew) {
    _userController = users;
    _byteBrewController = byteBrew;
}

// Ties the wait to this component through a handle, since the functions passed in capture this.
void AdvertisementController::After(double seconds, std::function<void()> fn) {
    Scheduler::Main().After(seconds, std::move(fn), ComponentHandle(*this));
}

void AdvertisementController::NextFrame(std::function<void()> fn) {
    Scheduler::Main().NextFrame(std::move(fn), ComponentHandle(*this));
}

void AdvertisementController::Init() {
    if (auto* registry = ControllerManager::Instance) {
        // Sources given through SetSources stay; the registry fills just the gaps.
        if (!_userController) _userController = registry->UserController;
        if (!_byteBrewController) _byteBrewController = registry->ByteBrewController;
    }
    After(INIT_DELAY, [this] { StartMediation(); });
}

void AdvertisementController::StartMediation() {
    AdMediation& mediation = Mediation();
    // A shared mediation can already be running, for example when an earlier controller started
    // it. The callbacks must then be set anew for this object, and a video that is still ready is
    // kept instead of being requested again. TrackingEnabled is not raised on this path.
    if (mediation.IsInitialised()) {
        _initialized = true;
        RegisterCallbacks();
        if (!mediation.IsRewardedAdReady(RewardedAdUnit)) RequestRewarded();
        return;
    }
    mediation.Initialise([this] {
        _initialized = true;
        TrackingEnabled.Raise(true);
        RegisterCallbacks();
        RequestRewarded();
    });
}

void AdvertisementController::OnDestroy() {
    // The callbacks capture this and a shared mediation can outlive the component, so they are
    // removed before it goes.
    if (_mediation) _mediation->ClearCallbacks();
    if (_graceWait) Scheduler::Main().Cancel(_graceWait);
}

void AdvertisementController::RegisterCallbacks() {
    AdMediationCallbacks c;
    c.RewardedLoaded = [this](const AdInfo& info) { OnRewardedLoaded(info); };
    c.RewardedLoadFailed = [this](const std::string&, int) { OnRewardedLoadFailed(); };
    c.RewardedDisplayFailed = [this](int, const AdInfo& info) { OnRewardedDisplayFailed(info); };
    c.RewardedReceivedReward = [this](const AdInfo&) { OnRewardedReward(); };
    c.RewardedHidden = [this](const AdInfo& info) { OnRewardedHidden(info); };
    // Copies info into the postponed call, because the reference belongs to the callback and need
    // not be valid a frame later. The same handler serves all three ad formats.
    auto revenue = [this](const AdInfo& info) { NextFrame([this, info] { OnAdRevenuePaidEvent.Raise(info); }); };
    c.RewardedRevenuePaid = revenue;
    c.InterstitialRevenuePaid = revenue;
    c.BannerRevenuePaid = revenue;
    c.InterstitialLoaded = [this](const AdInfo& info) {
        AdEvent("Loaded", "Interstitial", info);
        _breadcrumbs.push_back("OnInterstitialReady");
        NextFrame([this] { OnInterstitialAdLoaded.Raise(); });
    };
    c.InterstitialLoadFailed = [this](const std::string&, int) {
        _breadcrumbs.push_back("OnInterstitialFail");
        // Each failure plans one more load LOAD_RETRY_DELAY seconds later, with no limit on the
        // number of tries.
        After(LOAD_RETRY_DELAY, [this] { LoadInterstitial(); });
    };
    c.InterstitialDisplayed = [this](const AdInfo& info) {
        AdEvent("Show", "Interstitial", info);
        _breadcrumbs.push_back("OnInterstitialShow");
        OnInterstitialAdOpened.Raise();
    };
    c.InterstitialHidden = [this](const AdInfo&) {
        _breadcrumbs.push_back("OnInterstitialDismiss");
        OnInterstitialAdClosed.Raise();
        LoadInterstitial();
    };
    c.InterstitialDisplayFailed = [this](int, const AdInfo& info) {
        OnInterstitialAdFailedToDisplay.Raise();
        AdEvent("FailedShow", "Interstitial", info);
        LoadInterstitial();
    };
    c.BannerLoaded = [this](const AdInfo& info) {
        AdEvent("Show", "Banner", info);
        // Later loads of the banner are still logged above, but the hook is raised for the first
        // one alone. The flag also opens ShowBanner and HideBanner, which do nothing until then.
        if (_bannerLoaded) return;
        _bannerLoaded = true;
        NextFrame([this] { OnBannerAdLoaded.Raise(); });
    };
    c.BannerLoadFailed = [this](const std::string& unit, int) {
        After(LOAD_RETRY_DELAY, [this, unit] { Mediation().CreateBanner(unit); });
    };
    Mediation().SetCallbacks(std::move(c));
}

void AdvertisementController::RequestRewarded() { Mediation().LoadRewardedAd(RewardedAdUnit); }

void AdvertisementController::OnRewardedLoaded(const AdInfo& info) {
    Breadcrumb("RW-AdLoaded-", info);
    AdEvent("Loaded", "RewardedVideo", info);
    NextFrame([this] { OnRewardedAdLoaded.Raise(); });
}

void AdvertisementController::OnRewardedLoadFailed() {
    After(LOAD_RETRY_DELAY, [this] { RequestRewarded(); });
}

// Tests _mediation directly instead of calling Mediation(), which may create one and so is not
// const. An open request also answers false, even if the next video has already loaded.
bool AdvertisementController::IsRewardedVideoLoaded() const {
    return _initialized && _mediation && !_request && _mediation->IsRewardedAdReady(RewardedAdUnit);
}

bool AdvertisementController::ShowRewardedVideo(RewardedType type, RewardedFinished onFinished) {
    if (!IsRewardedVideoLoaded()) return false;
    // The request is stored before the show call, so a callback that arrives during that call
    // finds it. From here on a second show is refused until Finish clears it.
    _request = std::make_unique<Request>(Request{type, std::move(onFinished)});
    Mediation().ShowRewardedAd(RewardedAdUnit, std::string(EnumName(type)));
    OnRewardedAdShowRequested.Raise();
    return true;
}

void AdvertisementController::OnRewardedDisplayFailed(const AdInfo& info) {
    Breadcrumb("RW-FtoDisp-", info);
    AdEvent("FailedShow", "RewardedVideo", info);
    // Reports the failure before asking for the next video; no reward is counted for this outcome.
    Finish(RewardedOutcome::FailedToShow);
    RequestRewarded();
}

// The reward may come before or after the close. Before it, only the flag is set and
// OnRewardedHidden finishes the request; after it, the request finishes here. With no request open
// the hook is still raised, but nothing is counted.
void AdvertisementController::OnRewardedReward() {
    OnRewardedAdRewarded.Raise();
    if (!_request) return;
    _request->Rewarded = true;
    // A reward that comes after the close, within the grace, still counts.
    if (_request->Hidden) Finish(RewardedOutcome::Rewarded);
}

void AdvertisementController::OnRewardedHidden(const AdInfo& info) {
    Breadcrumb("RW-Closed-", info);
    AdEvent("Show", "RewardedVideo", info);
    OnRewardedAdClosed.Raise();
    // Loading the next video starts at once, without waiting for the grace period of this one.
    RequestRewarded();
    if (!_request) return;
    if (_request->Rewarded) return Finish(RewardedOutcome::Rewarded);
    _request->Hidden = true;
    // No reward has come yet, so the outcome stays open for REWARD_GRACE_SECONDS. If the video
    // closes at second 10 and the reward comes at 10.4, the request ends as Rewarded and the wait
    // is cancelled; with no reward by 11 it ends as ClosedEarly.
    _graceWait = Scheduler::Main().After(
        REWARD_GRACE_SECONDS,
        [this] {
            _graceWait = 0;
            Finish(RewardedOutcome::ClosedEarly);
        },
        ComponentHandle(*this));
}

// The single exit of a rewarded request. A second call finds no request and returns, which is what
// keeps onFinished from running twice.
void AdvertisementController::Finish(RewardedOutcome outcome) {
    if (!_request) return;
    if (_graceWait) Scheduler::Main().Cancel(_graceWait);
    _graceWait = 0;
    // Takes the request out of the member before calling back, so the callback sees no video
    // playing and may ask for another without its request being cleared here.
    std::unique_ptr<Request> request = std::move(_request);
    if (outcome == RewardedOutcome::Rewarded) CountWatched(request->Type);
    if (request->OnFinished) request->OnFinished(outcome);
}

// Raises the profile's counter and sends two events, one named after the purpose and one common to
// all purposes. The counter changes in memory; this method does not save the profile. Either
// source may be missing and is then skipped.
void AdvertisementController::CountWatched(RewardedType type) {
    std::string name(EnumName(type));
    if (_userController) {
        if (User* user = _userController->GetUser()) ++user->RewardedCount;
    }
    if (_byteBrewController) {
        _byteBrewController->SendCustomEvent("rewarded_" + name);
        _byteBrewController->SendCustomEvent("RewardedAdWatched");
    }
}

// Joins four fields with bars, such as Loaded|Interstitial|network|unit. Only the network name is
// put through the length limit.
void AdvertisementController::AdEvent(const std::string& action, const std::string& adType, const AdInfo& info) {
    _adEvents.push_back(action + "|" + adType + "|" + Util::LimitTo(info.NetworkName, NETWORK_NAME_LIMIT) + "|" +
                        info.AdUnitIdentifier);
}

void AdvertisementController::Breadcrumb(const std::string& prefix, const AdInfo& info) {
    _breadcrumbs.push_back(prefix + info.NetworkName + "-" + info.CreativeIdentifier + "-" + info.DspName);
}

bool AdvertisementController::IsInterstitialLoaded() const {
    return _initialized && _mediation && _mediation->IsInterstitialReady(InterstitialAdUnit);
}

void AdvertisementController::ShowInterstitial() {
    if (!IsInterstitialLoaded()) return;
    _breadcrumbs.push_back("Show MAX Interstitial");
    if (_byteBrewController) _byteBrewController->SendCustomEvent("show-interstitial");
    Mediation().ShowInterstitial(InterstitialAdUnit);
}

void AdvertisementController::LoadInterstitial() {
    // Before the service is initialised the request is dropped, not kept for later.
    if (_initialized) Mediation().LoadInterstitial(InterstitialAdUnit);
}

void AdvertisementController::ShowBanner() {
    if (!_bannerLoaded) return;
    if (_byteBrewController) _byteBrewController->SendCustomEvent("show-banner");
    Mediation().ShowBanner(BannerAdUnit);
}

void AdvertisementController::HideBanner() {
    if (_bannerLoaded) Mediation().HideBanner(BannerAdUnit);
}

}  // namespace ringfort
