/*
 * Sends analytics events, follows the account's sign-in state and reports once whether the remote
 * configuration arrived. InitializeFirebase is the entry point: it connects the accounts, sends
 * what was queued and starts the wait for the configuration. Before it has run, plain named events
 * are queued while those with parameters are dropped. Sending goes through Send, which wraps each
 * event for the current sender, and some events are passed to the Facebook controller as well.
 */
#include "game/systems/analytics/AnalyticsController.h"

#include "engine/core/Engine.h"
#include "engine/io/Prefs.h"
#include "game/rules/profile/PlayerPrefs.h"
#include "game/rules/profile/User.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/systems/analytics/FacebookController.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"
#include "services/AccountService.h"
#include "services/AnalyticsSinks.h"

#include <charconv>

namespace ringfort {

namespace {

constexpr int FIRST_COUNTED_INTERSTITIAL = 10;
constexpr int LAST_COUNTED_INTERSTITIAL = 80;
// Together these limits select the counts 10, 15, 20 and so on up to 80, fifteen in all.
constexpr int INTERSTITIAL_COUNT_STEP = 5;

// Writes the shortest text that reads back as the same double, with a point as decimal sign
// whatever the locale: 0.25 becomes 0.25. The buffer is ample for that form, so the error code is
// not examined.
std::string DoubleText(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

void AnalyticsController::SetServices(AnalyticsSender* sender, UserController* users, FacebookController* facebook) {
    _sender = sender;
    _userController = users;
    _facebook = facebook;
}

void AnalyticsController::TakeSources() {
    if (auto* registry = ControllerManager::Instance) {
        if (!_userController) _userController = registry->UserController;
        if (!_facebook) _facebook = registry->FacebookController;
    }
}

// A sender set through SetServices wins over the shared one. The choice is made on each call, so a
// shared sender set later is used too.
AnalyticsSender* AnalyticsController::Sender() const { return _sender ? _sender : ControllerManager::SharedAnalytics; }

void AnalyticsController::InitializeFirebase() {
    TakeSources();
    // Start-up calls this once the profile is loaded, so a remembered session can sync it.
    SetAccounts(ControllerManager::SharedAccounts);
    // Set before the queue is drained, so an event raised meanwhile is sent directly and does not
    // join the queue.
    _initialized = true;
    SendQueuedEvents();
    FirebaseInitialized.Raise();
    WaitForRemoteConfig();
}

// Drops the old subscription first, so a replaced service can no longer report here. A session
// that is already signed in is reported at once, as no change of state may follow to announce it.
// Null leaves the state as signed out.
void AnalyticsController::SetAccounts(AccountService* accounts) {
    _accountChanged.Reset();
    IsFirebaseUserLoggedIn = false;
    _accounts = accounts;
    if (!accounts) return;
    _accountChanged = accounts->StateChanged.Subscribe([this](bool in) { OnAccountStateChanged(in); });
    if (accounts->CurrentUser()) OnAccountStateChanged(true);
}

void AnalyticsController::OnAccountStateChanged(bool isSignedIn) {
    IsFirebaseUserLoggedIn = isSignedIn;
    // The profile carries the account's e-mail, for the account popup.
    auto* registry = ControllerManager::Instance;
    if (registry && registry->UserController && registry->UserController->GetUser()) {
        auto account = _accounts ? _accounts->CurrentUser() : std::nullopt;
        // Signing out, or a sign-in with no account to read, clears the address, so the profile
        // does not keep that of an earlier account.
        registry->UserController->GetUser()->Email = isSignedIn && account ? account->Email : "";
    }
    FirebaseAuthStateChanged.Raise(isSignedIn);
}

void AnalyticsController::SendQueuedEvents() {
    // Newest first, as the queue drains from its end.
    while (!_failedEventList.empty()) {
        std::string name = std::move(_failedEventList.back());
        _failedEventList.pop_back();
        Send(name, {});
    }
}

void AnalyticsController::WaitForRemoteConfig() {
    // The game's remote configuration is the tuning service's: its first delivery counts as
    // fetched; none within the time-out as not fetched.
    _remoteConfigs = ByteBrewController::RemoteConfigsUpdated.Subscribe([this] {
        _isRemoteConfigFetched = true;
        InvokeRemoteConfigFetched();
    });
    _remoteConfigWait = Scheduler::Main().After(
        REMOTE_CONFIG_TIMEOUT,
        [this] {
            // Cleared first, so the method below does not try to cancel the wait that is just
            // running out.
            _remoteConfigWait = 0;
            InvokeRemoteConfigFetched();
        },
        &GetNode());
}

// Reached from the delivery or from the time-out, whichever is first; the flag makes the other one
// do nothing. After a time-out the subscription is gone, so a later delivery no longer changes the
// reported result.
void AnalyticsController::InvokeRemoteConfigFetched() {
    if (_firstSessionReported) return;
    _firstSessionReported = true;
    _remoteConfigs.Reset();
    // The scheduler is touched only while an engine exists, since the delivery hook does not
    // depend on one.
    if (_remoteConfigWait != 0 && Engine::HasInstance()) Scheduler::Main().Cancel(_remoteConfigWait);
    _remoteConfigWait = 0;
    // The finished sessions are counted at their end, so the first session is the one with none
    // finished yet.
    const User* user = _userController ? _userController->GetUser() : nullptr;
    if (user && user->SessionCount == 0)
        SendCustomFirebaseEvent(_isRemoteConfigFetched ? "FIRST_SESSION_RC" : "FIRST_SESSION_NORC");
    RemoteConfigFetched.Raise(_isRemoteConfigFetched);
}

void AnalyticsController::Send(const std::string& name, Parameters parameters) {
    // With no sender at hand the event is dropped, not queued.
    if (AnalyticsSender* sender = Sender()) sender->Send(AnalyticsEvent{SERVICE_NAME, name, std::move(parameters)});
}

void AnalyticsController::SendCustomFirebaseEvent(const std::string& eventName) {
    if (!_initialized) {
        _failedEventList.push_back(eventName);
        return;
    }
    Send(eventName, {});
}

void AnalyticsController::SendStringEvent(const std::string& eventName) {
    SendCustomFirebaseEvent(eventName);
    TakeSources();
    // The Facebook controller gets the event straight away, even when the line above merely queued
    // it.
    if (_facebook) _facebook->CustomEvent(eventName, {});
}

void AnalyticsController::SendOfferPopupResponseEvent(const std::string& offerType, bool response) {
    if (!_initialized) return;  // parameterised events are not queued
    Send("rewarded_offer_resp", {{"offer_type", offerType}, {"response", response ? "True" : "False"}});
}

// Counts every opened interstitial in the profile but reports only selected counts: 9 and 12 send
// nothing, 10 sends InterstitialCount10, and from 81 on only the counter moves.
void AnalyticsController::OnInterstitialAdOpened() {
    TakeSources();
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user) return;
    int count = ++user->InterstitialCount;
    if (count < FIRST_COUNTED_INTERSTITIAL || count > LAST_COUNTED_INTERSTITIAL || count % INTERSTITIAL_COUNT_STEP != 0)
        return;
    std::string name = "InterstitialCount" + std::to_string(count);
    SendCustomFirebaseEvent(name);
    if (_facebook) _facebook->CustomEvent(name, {{"count", std::to_string(count)}});
}

void AnalyticsController::OnRevenueEvent(const AdInfo& info) {
    if (!_initialized) return;
    std::string source = info.NetworkName == "Google AdMob" ? "admob" : info.NetworkName;
    Send("ad_impression", {{"ad_platform", "AppLovin"},
                           {"ad_source", source},
                           {"ad_unit_name", info.AdUnitId},
                           {"ad_format", info.AdFormat},
                           {"value", DoubleText(info.Revenue)},
                           {"currency", "USD"}});
    // The impression above is sent whatever the revenue; this second event is for amounts above
    // zero.
    if (info.Revenue > 0.0) Send("f_revenue", {{"currency", "USD"}, {"value", DoubleText(info.Revenue)}});
}

// Sharing is on by default: a missing setting reads as 1, and a missing store counts as shared.
bool AnalyticsController::IsUsageDataShared() {
    Prefs* prefs = PlayerPrefs::Get();
    return !prefs || prefs->GetInt(SHARE_USAGE_DATA_KEY, 1) != 0;
}

void AnalyticsController::SetUsageDataShared(bool shared) {
    if (Prefs* prefs = PlayerPrefs::Get()) {
        prefs->SetInt(SHARE_USAGE_DATA_KEY, shared ? 1 : 0);
        PlayerPrefs::Save();  // a switched-off player stays off even if the game is killed
    }
    // Passes the choice on to the shared sinks at once. It reads the stored value back, so the
    // store must be written first.
    ApplyUsageDataSwitch();
}

void AnalyticsController::ApplyUsageDataSwitch() {
    if (AnalyticsSinks* sinks = ControllerManager::SharedAnalytics) sinks->SetEnabled(IsUsageDataShared());
}

void AnalyticsController::OnDestroy() {
    // Both subscriptions hold callbacks that capture this, so they must end with the component.
    _accountChanged.Reset();
    _remoteConfigs.Reset();
    IsFirebaseUserLoggedIn = false;
}

}  // namespace ringfort
