/*
 * Plays an ad network on the engine's scheduler. A rewarded unit goes from _loadingRewarded to
 * _readyRewarded when its load succeeds, and ShowRewardedAd takes it out again, so each show needs
 * a new load. Outcomes reach the game through _callbacks, looked up when they happen, so a cleared
 * callback is skipped. Initialise must have finished before a load is accepted; earlier requests
 * are dropped without a callback.
 */
#include "services/HouseAdMediation.h"

#include "engine/core/Scheduler.h"

namespace ringfort {

HouseAdMediation::HouseAdMediation() = default;
HouseAdMediation::~HouseAdMediation() = default;

void HouseAdMediation::After(double seconds, std::function<void()> fn) {
    std::weak_ptr<const bool> alive = _alive;
    // The wait can end after the mediation is destroyed, and fn uses its members, so the weak
    // reference is tested first.
    Scheduler::Main().After(seconds, [alive, fn = std::move(fn)] {
        if (!alive.expired()) fn();
    });
}

AdInfo HouseAdMediation::Info(const std::string& adUnit, const std::string& placement) const {
    AdInfo info;
    info.AdUnitIdentifier = adUnit;
    info.NetworkName = NETWORK_NAME;
    info.CreativeIdentifier = "house-" + std::to_string(_creative);
    info.DspName = NETWORK_NAME;
    info.Placement = placement;
    info.Revenue = HOUSE_REVENUE;
    return info;
}

void HouseAdMediation::Initialise(std::function<void()> onInitialised) {
    After(INITIALISE_SECONDS, [this, onInitialised = std::move(onInitialised)] {
        // Set before the notification, so its receiver can start loading at once.
        _initialised = true;
        if (onInitialised) onInitialised();
    });
}

bool HouseAdMediation::TakeLoadFailure() {
    // Tested before the range check because ALWAYS is -1 and would otherwise count as no failures.
    // With LoadFailures at 2, two loads fail and bring it to 0, and the third succeeds.
    if (_faults.LoadFailures == HouseAdFaults::ALWAYS) return true;
    if (_faults.LoadFailures <= 0) return false;
    --_faults.LoadFailures;
    return true;
}

void HouseAdMediation::LoadRewardedAd(const std::string& adUnit) {
    if (!_initialised || _loadingRewarded.count(adUnit) || _readyRewarded.count(adUnit)) return;
    _loadingRewarded.insert(adUnit);
    ++_rewardedLoads;
    After(LOAD_SECONDS, [this, adUnit] { FinishRewardedLoad(adUnit); });
}

void HouseAdMediation::FinishRewardedLoad(const std::string& adUnit) {
    // Removed before the callbacks run, so a handler of the failure can request the same unit
    // again.
    _loadingRewarded.erase(adUnit);
    if (TakeLoadFailure()) {
        if (_callbacks.RewardedLoadFailed) _callbacks.RewardedLoadFailed(adUnit, NO_FILL);
        return;
    }
    ++_creative;
    _readyRewarded.insert(adUnit);
    if (_callbacks.RewardedLoaded) _callbacks.RewardedLoaded(Info(adUnit, ""));
}

bool HouseAdMediation::IsRewardedAdReady(const std::string& adUnit) const {
    return _initialised && _readyRewarded.count(adUnit) > 0;
}

void HouseAdMediation::ShowRewardedAd(const std::string& adUnit, const std::string& placement) {
    if (!IsRewardedAdReady(adUnit)) return;
    // The video is used up even when the display fails below, and a callback can already load the
    // next one.
    _readyRewarded.erase(adUnit);
    AdInfo info = Info(adUnit, placement);
    HouseAdPlayback playback;
    playback.Placement = placement;
    playback.CloseBeforeReward = _faults.CloseBeforeReward;
    std::weak_ptr<const bool> alive = _alive;
    // The playback may outlive the mediation, so both of its functions test alive and hold info by
    // value.
    playback.RewardEarned = [this, alive, info] {
        if (alive.expired()) return;
        if (_callbacks.RewardedReceivedReward) _callbacks.RewardedReceivedReward(info);
        if (_callbacks.RewardedRevenuePaid) _callbacks.RewardedRevenuePaid(info);
    };
    playback.Closed = [this, alive, info] {
        if (!alive.expired() && _callbacks.RewardedHidden) _callbacks.RewardedHidden(info);
    };
    // An injected failure or an empty presenter ends the chain before the presenter is called.
    bool shown = !_faults.DisplayFailure && _presenter && _presenter(playback);
    if (!shown) {
        if (_callbacks.RewardedDisplayFailed) _callbacks.RewardedDisplayFailed(DISPLAY_ERROR, info);
        return;
    }
    if (_callbacks.RewardedDisplayed) _callbacks.RewardedDisplayed(info);
}

void HouseAdMediation::LoadInterstitial(const std::string& adUnit) {
    if (!_initialised) return;
    After(LOAD_SECONDS, [this, adUnit] {
        if (_callbacks.InterstitialLoadFailed) _callbacks.InterstitialLoadFailed(adUnit, NO_FILL);
    });
}

void HouseAdMediation::ShowInterstitial(const std::string& adUnit) {
    // Reported inside the call, unlike the delayed load failure.
    if (_callbacks.InterstitialDisplayFailed) _callbacks.InterstitialDisplayFailed(DISPLAY_ERROR, Info(adUnit, ""));
}

void HouseAdMediation::CreateBanner(const std::string& adUnit) {
    if (!_initialised) return;
    After(LOAD_SECONDS, [this, adUnit] {
        if (_callbacks.BannerLoadFailed) _callbacks.BannerLoadFailed(adUnit, NO_FILL);
    });
}

}  // namespace ringfort
