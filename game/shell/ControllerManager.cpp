/*
 * Builds the registry: a root node, controllers on child nodes below it, and the links between
 * them. Wiring runs from top to bottom, so a controller that is handed to another one is made
 * first, as settings are before vibration. The shared audio, haptics, resources and remote config
 * are read once during the build, so they have to be set before Create runs. Popup templates and
 * the network start are prepared last, when the controllers they use exist.
 */
#include "game/systems/registry/ControllerManager.h"
#include "game/shell/CloudSaveConflictOpener.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/systems/analytics/AnalyticsController.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/systems/analytics/FacebookController.h"
#include "game/systems/analytics/GameAnalyticsController.h"
#include "game/systems/analytics/TrackingController.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/ads/AdvertisementController.h"
#include "game/systems/creative/CreativeController.h"
#include "game/systems/online/ConfigController.h"
#include "game/systems/online/FunctionsController.h"
#include "game/systems/online/NetworkController.h"
#include "game/systems/online/TimeController.h"
#include "game/systems/session/SessionController.h"
#include "game/systems/profile/SettingsController.h"
#include "game/systems/profile/UserController.h"
#include "game/rules/profile/PlayerPrefs.h"
#include "game/systems/scenes/SceneLoadingController.h"
#include "game/systems/device/AudioController.h"
#include "game/systems/device/CountryFlagController.h"
#include "game/systems/device/NotificationController.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/shell/PopupTemplates.h"
#include "services/BreadcrumbLog.h"
#include "game/systems/device/VibrationController.h"
#include "game/systems/ads/CrownBoostController.h"
#include "game/systems/economy/OfflineEarningsController.h"

namespace ringfort {

namespace {

// Gives the controller a child node of its own, named for lookup, and returns the component so the
// caller can store it in a slot.
template <class T>
T* AddController(Node& registry, const char* name) {
    return registry.CreateChild(name)->AddComponent<T>();
}

// Popups and the network leave their breadcrumbs in the program's log, when it keeps one.
void LeaveBreadcrumb(const std::string& line) {
    // The log is looked up for each line, so one that is set or removed later takes effect at
    // once. Without a log the line is dropped.
    if (BreadcrumbLog* log = ControllerManager::SharedBreadcrumbs) log->Leave(line);
}

}  // namespace

ControllerManager& ControllerManager::Create(Scene& scene) {
    // The registry awakes only once every slot is filled.
    scene.BeginBuild();
    Node* node = scene.CreateNode("ControllerManager");
    auto* registry = node->AddComponent<ControllerManager>();
    // The word class is needed in these calls: inside this method the plain name means the
    // registry's slot, not the type. Names followed by :: do without it, since that lookup skips
    // data members.
    registry->AnalyticsController = AddController<class AnalyticsController>(*node, "AnalyticsController");
    registry->FacebookController = AddController<class FacebookController>(*node, "FacebookController");
    registry->UserController = AddController<class UserController>(*node, "UserController");
    registry->ConfigController = AddController<class ConfigController>(*node, "ConfigController");
    registry->SceneLoadingController = &SceneLoadingController::Create(*node);
    registry->AudioController = AddController<class AudioController>(*node, "AudioController");
    registry->SettingsController = AddController<class SettingsController>(*node, "SettingsController");
    // With no preference store the settings controller is not given one here.
    if (Prefs* prefs = PlayerPrefs::Get()) registry->SettingsController->SetPrefs(prefs);
    registry->AudioController->SetOutput(SharedAudio);
    // The applier holds the audio controller's pointer, which is why audio is made before this
    // line and must live as long as the applier can be called.
    registry->SettingsController->SetVolumeApplier(
        [audio = registry->AudioController](float volume) { audio->SetVolume(volume); });
    registry->PopupController = &PWPopupController::Create(*node);
    // Both slots point at the same popup controller, so replacing one later means replacing the
    // other too.
    registry->PopupRequests = registry->PopupController;
    registry->PopupController->SetBreadcrumbs(LeaveBreadcrumb);
    registry->AdvertisementController = AddController<class AdvertisementController>(*node, "AdvertisementController");
    registry->VibrationController = AddController<class VibrationController>(*node, "VibrationController");
    registry->VibrationController->SetOutput(SharedHaptics);
    registry->VibrationController->SetSettings(registry->SettingsController);
    registry->NetworkController = AddController<class NetworkController>(*node, "NetworkController");
    registry->NetworkController->SetBreadcrumbSink(LeaveBreadcrumb);
    registry->NotificationController = AddController<class NotificationController>(*node, "NotificationController");
    registry->CreativeController = AddController<class CreativeController>(*node, "CreativeController");
    // The optional setup runs at once, in the middle of the build. Slots filled further down, such
    // as tracking and session, are not ready for it yet.
    if (CreativeSetup) CreativeSetup(*registry->CreativeController);
    registry->TrackingController = AddController<class TrackingController>(*node, "TrackingController");
    registry->CountryFlagController = AddController<class CountryFlagController>(*node, "CountryFlagController");
    registry->GameAnalyticsController = AddController<class GameAnalyticsController>(*node, "GameAnalyticsController");
    registry->SessionController = AddController<class SessionController>(*node, "SessionController");
    registry->FunctionsController = AddController<class FunctionsController>(*node, "FunctionsController");
    auto* conflicts = AddController<CloudSaveConflictOpener>(*node, "CloudSaveConflictOpener");
    // The opener has no slot in the registry; its popup controller is handed over here, before
    // EndBuild, so it is in place when a conflict arrives.
    conflicts->SetPopupController(registry->PopupController);
    registry->GameResources = LoadedGameResources;
    registry->TimeController = AddController<class TimeController>(*node, "TimeController");
    registry->ByteBrewController = AddController<class ByteBrewController>(*node, "ByteBrewController");
    // Only the remote config is supplied, and only when there is one; the other two services are
    // passed as null.
    if (SharedRemoteConfig) registry->ByteBrewController->SetServices(nullptr, SharedRemoteConfig, nullptr);
    registry->CrownBoostController = AddController<class CrownBoostController>(*node, "CrownBoostController");
    registry->OfflineEarningsController =
        AddController<class OfflineEarningsController>(*node, "OfflineEarningsController");
    // The popups are built with the registry's controllers, so they are registered once all exist.
    PopupTemplates::RegisterDefaults(*registry->PopupController, registry->Context());
    // Stores the network start without running it, so whoever calls StartNetwork decides when Init
    // happens. The registry is captured by pointer and must still exist then.
    registry->StartNetwork = [registry] { registry->NetworkController->Init(); };
    scene.EndBuild();
    return *registry;
}

}  // namespace ringfort
