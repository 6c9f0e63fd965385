#pragma once

#include "services/AdMediation.h"
#include "services/HouseAdFaults.h"
#include "services/HouseAdPlayback.h"

#include <cstdint>
#include <memory>
#include <set>

namespace ringfort {

/// The mediation stand-in: it "loads" rewarded videos after a short delay and shows the game's
/// own house videos through a presenter the game sets. Faults can be injected. There are no
/// interstitial or banner creatives: those loads always fail.
class HouseAdMediation : public AdMediation {
public:
    /// Seconds from Initialise to the initialised notification.
    static constexpr double INITIALISE_SECONDS = 0.5;
    /// Seconds a load takes before it reports.
    static constexpr double LOAD_SECONDS = 1.0;
    /// Error code of a failed load or display.
    static constexpr int NO_FILL = 204;
    static constexpr int DISPLAY_ERROR = -23;
    static constexpr const char* NETWORK_NAME = "House";
    /// What one house video earns, in the revenue report.
    static constexpr double HOUSE_REVENUE = 0.0;

    HouseAdMediation();
    ~HouseAdMediation() override;

    /// Who draws the videos; without one every show fails to display.
    void SetPresenter(HouseAdPresenter presenter) { _presenter = std::move(presenter); }
    /// Faults played from now on (a test hook; the program sets them from its command line).
    void InjectFaults(const HouseAdFaults& faults) { _faults = faults; }
    const HouseAdFaults& Faults() const { return _faults; }

    void Initialise(std::function<void()> onInitialised) override;
    bool IsInitialised() const override { return _initialised; }
    void SetCallbacks(AdMediationCallbacks callbacks) override { _callbacks = std::move(callbacks); }
    void ClearCallbacks() override { _callbacks = {}; }

    void LoadRewardedAd(const std::string& adUnit) override;
    bool IsRewardedAdReady(const std::string& adUnit) const override;
    void ShowRewardedAd(const std::string& adUnit, const std::string& placement) override;

    void LoadInterstitial(const std::string& adUnit) override;
    bool IsInterstitialReady(const std::string&) const override { return false; }
    void ShowInterstitial(const std::string& adUnit) override;

    void CreateBanner(const std::string& adUnit) override;
    void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void SetBannerBackgroundColour(const std::string&, float, float, float, float) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}

    /// Rewarded loads started so far.
    int RewardedLoadCount() const { return _rewardedLoads; }

private:
    AdInfo Info(const std::string& adUnit, const std::string& placement) const;
    void FinishRewardedLoad(const std::string& adUnit);
    bool TakeLoadFailure();
    void After(double seconds, std::function<void()> fn);

    AdMediationCallbacks _callbacks;
    HouseAdPresenter _presenter;
    HouseAdFaults _faults;
    std::set<std::string> _readyRewarded;
    std::set<std::string> _loadingRewarded;
    bool _initialised = false;
    int _rewardedLoads = 0;
    std::uint64_t _creative = 0;
    // Waits still pending when the mediation goes away do nothing.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace ringfort
