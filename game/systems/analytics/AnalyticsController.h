#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Subscription.h"

#include <string>
#include <utility>
#include <vector>

namespace ringfort {

class AccountService;
class AnalyticsSender;
class FacebookController;
class UserController;

/// Starts the analytics events, follows the accounts service's signed-in state, reports when the
/// remote configuration arrived in a profile's first session, and sends the analytics events of
/// the game (to the program's sinks, under the service name "Firebase"). Start-up calls
/// InitializeFirebase once.
class AnalyticsController : public Component {
public:
    /// The service name the events are reported under.
    static constexpr const char* SERVICE_NAME = "Firebase";
    /// Seconds the first-session report waits for the remote configuration.
    static constexpr double REMOTE_CONFIG_TIMEOUT = 6.0;
    /// Preference key of the player's "Share usage data" switch (1 on, 0 off; on when absent).
    static constexpr const char* SHARE_USAGE_DATA_KEY = "ShareUsageData";

    /// Raised when the signed-in state changes, with whether a player is signed in.
    static inline thread_local Hook<bool> FirebaseAuthStateChanged;
    /// Whether the accounts service has a signed-in player.
    static inline thread_local bool IsFirebaseUserLoggedIn = false;
    /// Raised once the analytics events go out (queued ones sent).
    static inline thread_local Hook<> FirebaseInitialized;
    /// Raised when the remote configuration arrived (true) or did not in time (false).
    static inline thread_local Hook<bool> RemoteConfigFetched;

    /// One advertising revenue report.
    struct AdInfo {
        std::string NetworkName;
        std::string AdUnitId;
        std::string AdFormat;
        double Revenue = 0.0;
    };

    /// Follows the accounts service's signed-in state (and takes it over now).
    void SetAccounts(AccountService* accounts);
    /// Where events go (default: the program's sinks) and the controllers used (default: the
    /// registry's).
    void SetServices(AnalyticsSender* sender, UserController* users, FacebookController* facebook);

    /// Starts the analytics events and follows the program's accounts service; called once by
    /// start-up.
    void InitializeFirebase();
    bool IsFirebaseInitialized() const { return _initialized; }

    /// A parameterless event; queued until the events go out.
    void SendCustomFirebaseEvent(const std::string& eventName);
    /// As SendCustomFirebaseEvent, and the same event to the social network's app events.
    void SendStringEvent(const std::string& eventName);
    /// "rewarded_offer_resp" with the offer type and "True"/"False".
    void SendOfferPopupResponseEvent(const std::string& offerType, bool response);
    /// Counts the interstitial and reports the counts 10, 15, ... 80.
    void OnInterstitialAdOpened();
    /// "ad_impression", and "f_revenue" for a positive revenue.
    void OnRevenueEvent(const AdInfo& info);
    /// Event names waiting for the events to go out, oldest first.
    const std::vector<std::string>& FailedEvents() const { return _failedEventList; }

    /// The player's "Share usage data" switch: off, no sink receives anything. Kept in the
    /// preference store.
    static bool IsUsageDataShared();
    static void SetUsageDataShared(bool shared);
    /// Applies the stored switch to the program's sinks (start-up).
    static void ApplyUsageDataSwitch();

    void OnDestroy() override;

private:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    void TakeSources();
    void OnAccountStateChanged(bool isSignedIn);
    void SendQueuedEvents();
    void WaitForRemoteConfig();
    void InvokeRemoteConfigFetched();
    void Send(const std::string& name, Parameters parameters);
    AnalyticsSender* Sender() const;

    bool _initialized = false;
    bool _isRemoteConfigFetched = false;
    bool _firstSessionReported = false;
    std::vector<std::string> _failedEventList;
    AccountService* _accounts = nullptr;
    AnalyticsSender* _sender = nullptr;
    UserController* _userController = nullptr;
    FacebookController* _facebook = nullptr;
    WaitHandle _remoteConfigWait = 0;
    Subscription _accountChanged;
    Subscription _remoteConfigs;
};

}  // namespace ringfort
