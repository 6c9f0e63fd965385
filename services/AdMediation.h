#pragma once

#include <functional>
#include <string>

namespace ringfort {

/// What the mediation tells about one ad.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string CreativeIdentifier;
    std::string DspName;
    std::string Placement;
    double Revenue = 0.0;
};

/// The notifications of the mediation, one per format and happening. A slot left empty is not
/// called. Every slot runs on the main thread.
struct AdMediationCallbacks {
    using Info = std::function<void(const AdInfo&)>;
    using Failure = std::function<void(const std::string& adUnit, int errorCode)>;
    using InfoFailure = std::function<void(int errorCode, const AdInfo&)>;

    Info RewardedLoaded;
    Failure RewardedLoadFailed;
    Info RewardedDisplayed;
    InfoFailure RewardedDisplayFailed;
    Info RewardedHidden;
    Info RewardedReceivedReward;
    Info RewardedRevenuePaid;

    Info InterstitialLoaded;
    Failure InterstitialLoadFailed;
    Info InterstitialDisplayed;
    InfoFailure InterstitialDisplayFailed;
    Info InterstitialHidden;
    Info InterstitialRevenuePaid;

    Info BannerLoaded;
    Failure BannerLoadFailed;
    Info BannerRevenuePaid;
};

/// The ad-mediation service the game talks to: initialisation, rewarded videos, interstitials
/// and banners by ad unit, and one set of notification callbacks.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    /// Starts the service; onInitialised runs once it is ready.
    virtual void Initialise(std::function<void()> onInitialised) = 0;
    virtual bool IsInitialised() const = 0;
    /// Replaces the registered callbacks (so each is registered once at most).
    virtual void SetCallbacks(AdMediationCallbacks callbacks) = 0;
    /// Drops every registered callback.
    virtual void ClearCallbacks() = 0;

    virtual void LoadRewardedAd(const std::string& adUnit) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnit) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnit, const std::string& placement) = 0;

    virtual void LoadInterstitial(const std::string& adUnit) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnit) const = 0;
    virtual void ShowInterstitial(const std::string& adUnit) = 0;

    virtual void CreateBanner(const std::string& adUnit) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnit, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColour(const std::string& adUnit, float r, float g, float b, float a) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
};

}  // namespace ringfort
