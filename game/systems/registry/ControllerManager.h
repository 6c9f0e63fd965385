#pragma once

#include "engine/core/Component.h"
#include "game/systems/registry/GameContext.h"

#include <functional>
#include <optional>
#include <utility>

namespace ringfort {
class GameResources;

class Scene;
class AccountService;
class AnalyticsSinks;
class BreadcrumbLog;
class RemoteFunctions;
class AnalyticsController;
class FacebookController;
class UserController;
class ConfigController;
class SceneLoadingController;
class AudioController;
class SettingsController;
class PWPopupController;
class PopupRequests;
class AdvertisementController;
class VibrationController;
class NetworkController;
class NotificationController;
class CreativeController;
class TrackingController;
class CountryFlagController;
class GameAnalyticsController;
class SessionController;
class FunctionsController;
class TimeController;
class RemoteConfigService;
class AudioOutput;
class HapticOutput;
class ByteBrewController;
class CrownBoostController;
class OfflineEarningsController;

/// The registry of the app-wide controllers. It lives in the first scene, survives every scene
/// change, and every other object reaches the shared controllers through its one instance.
class ControllerManager : public Component {
public:
    /// The registered registry, or nullptr.
    static inline thread_local ControllerManager* Instance = nullptr;
    /// When set, the random generator is seeded with this instead of the clock (tests, sim).
    static inline thread_local std::optional<unsigned> RandomSeedOverride;
    /// The game data the program loaded at start; every registry built refers to it.
    static inline thread_local ringfort::GameResources* LoadedGameResources = nullptr;
    /// The remote tuning source the program chose; the tuning controller's own default when null.
    static inline thread_local RemoteConfigService* SharedRemoteConfig = nullptr;
    /// The accounts and remote-functions services the program made for its backend (or none).
    static inline thread_local AccountService* SharedAccounts = nullptr;
    static inline thread_local RemoteFunctions* SharedFunctions = nullptr;
    /// The sound device the program opened, or none (headless, the simulator, tests).
    static inline thread_local AudioOutput* SharedAudio = nullptr;
    /// The machine's rumble device, if the program opened one; none vibrates nothing.
    static inline thread_local HapticOutput* SharedHaptics = nullptr;
    /// The program's analytics sinks (behind the "Share usage data" switch) and the crash
    /// reporter's breadcrumbs, or none (tests: each controller then keeps its own file).
    static inline thread_local AnalyticsSinks* SharedAnalytics = nullptr;
    static inline thread_local BreadcrumbLog* SharedBreadcrumbs = nullptr;
    /// Sets up the creative controller when the registry is made (a recording build's values).
    static inline thread_local std::function<void(class CreativeController&)> CreativeSetup;

    // One reference per app-wide controller, set when the registry is built, never changed.
    class AnalyticsController* AnalyticsController = nullptr;
    class FacebookController* FacebookController = nullptr;
    class UserController* UserController = nullptr;
    class ConfigController* ConfigController = nullptr;
    class SceneLoadingController* SceneLoadingController = nullptr;
    class AudioController* AudioController = nullptr;
    class SettingsController* SettingsController = nullptr;
    PWPopupController* PopupController = nullptr;
    /// The same popup controller, as the live systems below the screens may use it.
    class PopupRequests* PopupRequests = nullptr;
    class AdvertisementController* AdvertisementController = nullptr;
    class VibrationController* VibrationController = nullptr;
    class NetworkController* NetworkController = nullptr;
    class NotificationController* NotificationController = nullptr;
    class CreativeController* CreativeController = nullptr;
    class TrackingController* TrackingController = nullptr;
    class CountryFlagController* CountryFlagController = nullptr;
    class GameAnalyticsController* GameAnalyticsController = nullptr;
    class SessionController* SessionController = nullptr;
    class FunctionsController* FunctionsController = nullptr;
    ringfort::GameResources* GameResources = nullptr;
    class TimeController* TimeController = nullptr;
    class ByteBrewController* ByteBrewController = nullptr;
    class CrownBoostController* CrownBoostController = nullptr;
    class OfflineEarningsController* OfflineEarningsController = nullptr;

    /// Starts the network client at the end of Awake, registered or not; set by Create, which
    /// knows the controllers' code (the registry itself does not).
    std::function<void()> StartNetwork;

    // The virtual members are defined in this folder's ControllerManager.cpp; Create, which
    // knows every controller, is the shell's (game/shell/ControllerManager.cpp).
    ~ControllerManager() override;

    /// Builds the registry's node with one child node per controller, in the registry's order.
    static ControllerManager& Create(Scene& scene);

    /// Registry creation: app settings, random seed, resolution, registration, network.
    void Awake() override;
    void OnDestroy() override;

    /// The registry's controllers and the program's services, as the shell hands them to the
    /// scenes and popups it builds.
    GameContext Context() const;

    /// Tears the registry down and runs start-up again from the first scene (no fade).
    void RestartGame();

    /// The resolution rule: a screen 1000 pixels wide or wider drops to 0.75 of its size.
    static std::optional<std::pair<int, int>> ReducedResolution(int width, int height);

private:
    bool _registered = false;
};

}  // namespace ringfort
