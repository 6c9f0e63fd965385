/*
 * Applies the app-wide settings, seeds the random generator and registers the first registry to
 * wake as Instance, whose controllers Context then hands out. Instance is set only while empty, so
 * a second registry runs the rest of Awake without taking over. RestartGame gives the place up
 * itself before it loads the first scene; otherwise OnDestroy does.
 */
#include "game/systems/registry/ControllerManager.h"

#include "engine/core/AppSettings.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"

#include <chrono>

namespace ringfort {

namespace {

unsigned MillisecondOfLocalTime() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    // Keeps only the position within the current second, 0 to 999: a count of 1234567 gives 567.
    return static_cast<unsigned>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
}

}  // namespace

// Every virtual member is defined here, below the shell, so that the registry's type goes with
// the systems that use it; building the registry (Create) is the shell's.
ControllerManager::~ControllerManager() = default;

// Only the width decides, and fractions are cut off: 1080 by 1921 becomes 810 by 1440, while a
// width of 999 gives nullopt and no change.
std::optional<std::pair<int, int>> ControllerManager::ReducedResolution(int width, int height) {
    if (width < 1000) return std::nullopt;
    return std::pair{static_cast<int>(static_cast<double>(width) * 0.75),
                     static_cast<int>(static_cast<double>(height) * 0.75)};
}

void ControllerManager::Awake() {
    // The app does not run in the background; the first switch only wakes the setting up.
    AppSettings::RunInBackground = true;
    AppSettings::DebugLogging = false;
    AppSettings::RunInBackground = false;

    AppSettings::TargetFrameRate = 60;
    AppSettings::ScreenNeverSleeps = true;
    AppSettings::MultiTouchEnabled = false;

    Random::InitState(RandomSeedOverride.value_or(MillisecondOfLocalTime()));

    if (auto reduced = ReducedResolution(AppSettings::ScreenWidth, AppSettings::ScreenHeight))
        AppSettings::SetResolution(reduced->first, reduced->second, true);

    if (!Instance) {
        Instance = this;
        _registered = true;
        SceneManager::Main().DontDestroyOnLoad(GetNode());
    }
    if (StartNetwork) StartNetwork();
}

void ControllerManager::OnDestroy() {
    if (_registered && Instance == this) Instance = nullptr;
}

// Copies the pointers as they are now, without ownership; accounts and remote functions come from
// the shared statics, not from this registry's members.
GameContext ControllerManager::Context() const {
    GameContext context;
    context.Resources = GameResources;
    context.Users = UserController;
    context.Popups = PopupController;
    context.Scenes = SceneLoadingController;
    context.Functions = FunctionsController;
    context.Network = NetworkController;
    context.Time = TimeController;
    context.Settings = SettingsController;
    context.Sessions = SessionController;
    context.Ads = AdvertisementController;
    context.Creative = CreativeController;
    context.Analytics = AnalyticsController;
    context.Tracking = TrackingController;
    context.ByteBrew = ByteBrewController;
    context.CrownBoost = CrownBoostController;
    context.OfflineEarnings = OfflineEarningsController;
    context.Accounts = SharedAccounts;
    context.Remote = SharedFunctions;
    return context;
}

void ControllerManager::RestartGame() {
    // Cleared first so that a registry waking in the new scene finds the place free; with
    // _registered false, this one's OnDestroy then leaves the new Instance alone.
    Instance = nullptr;
    _registered = false;
    SceneManager::Main().LoadScene("StarterScene");
    GetNode().Destroy();
}

}  // namespace ringfort
