#include "app/ringfort/GameProgram.h"

#include "app/ringfort/EmbeddedBackend.h"

#include "engine/core/AppSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"
#include "engine/platform/AudioMixer.h"
#include "engine/platform/SdlHaptics.h"
#include "game/rules/loading/GameDataLoader.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/creative/CreativeController.h"
#include "game/systems/creative/CreativeSettingsFile.h"
#include "game/rules/online/BackendEndpoint.h"
#include "game/rules/online/Util.h"
#include "game/systems/analytics/AnalyticsController.h"
#include "services/AnalyticsSinks.h"
#include "services/BackendEventSender.h"
#include "services/BreadcrumbLog.h"
#include "services/JsonLinesAnalyticsSink.h"
#include "game/systems/profile/SettingsController.h"
#include "game/systems/registry/ControllerManager.h"
#include "game/shell/GameScenes.h"
#include "game/rules/profile/PlayerPrefs.h"
#include "game/systems/ads/AdvertisementController.h"
#include "game/screens/store/HouseAdUI.h"
#include "game/screens/widgets/PWPopupController.h"
#include "services/HouseAdMediation.h"

#include <cstdio>
#include <cstdlib>
#include "SourceDir.h"

namespace ringfort {

namespace {
// The installation's key for sending events while signed out, in the data folder.
constexpr const char* INSTALL_KEY_FILE = "install-key.txt";
}  // namespace

std::filesystem::path GameProgram::GameDataFolder() {
    if (const char* folder = std::getenv("RINGFORT_GAME_DATA"); folder && *folder) return folder;
    return std::filesystem::path(RINGFORT_SOURCE_DIR) / "data";
}

int GameProgram::Run(const ProgramOptions& options) {
    // Everything that keeps player files resolves the folder the same way.
    if (!options.DataDir.empty()) setenv("RINGFORT_DATA_DIR", options.DataDir.c_str(), 1);
    DataFolder dataFolder(options.DataDir);
    if (!dataFolder.Create()) {
        std::fprintf(stderr, "ringfort: cannot use the data folder: %s\n", dataFolder.LastError().c_str());
        return 1;
    }
    setenv("RINGFORT_DATA_DIR", dataFolder.Path().c_str(), 1);

    GameResources resources;
    std::string error;
    if (!GameDataLoader::Load(GameDataFolder(), resources, error)) {
        std::fprintf(stderr, "ringfort: game data: %s\n", error.c_str());
        return 2;
    }
    ControllerManager::LoadedGameResources = &resources;
    if (!options.CreativeFile.empty()) {
        // Checked now so a bad set-up stops start-up with its message, like bad game data.
        CreativeController trial;
        if (!CreativeSettingsFile::Load(options.CreativeFile, trial, error)) {
            std::fprintf(stderr, "ringfort: creative settings: %s\n", error.c_str());
            return 2;
        }
        ControllerManager::CreativeSetup = [path = options.CreativeFile](CreativeController& controller) {
            std::string problem;
            CreativeSettingsFile::Load(path, controller, problem);
        };
    }

    Prefs prefs(dataFolder.File(SettingsController::PREFS_FILE_NAME));
    PlayerPrefs::Set(&prefs);
    ControllerManager::RandomSeedOverride = options.Seed;
    Input::SetDeveloperKeys(options.Developer);
    Util::ClockOffsetSeconds = options.ClockOffsetSeconds;
    AppSettings::ScreenWidth = options.App.Width;
    AppSettings::ScreenHeight = options.App.Height;

    EmbeddedBackend backend;
    if (!backend.Connect(options.Backend, dataFolder.Path(), error))
        std::fprintf(stderr, "ringfort: %s; playing offline\n", error.c_str());
    ControllerManager::SharedRemoteConfig = &backend.RemoteConfig();
    ControllerManager::SharedAccounts = &backend.Accounts();
    ControllerManager::SharedFunctions = &backend.Functions();

    HouseAdMediation ads;
    ads.InjectFaults(options.AdFaults);
    // The videos play over everything, on the popup canvas that outlives scene changes.
    ads.SetPresenter([](const HouseAdPlayback& playback) {
        ControllerManager* registry = ControllerManager::Instance;
        Node* canvas = registry && registry->PopupController ? registry->PopupController->PopupCanvas : nullptr;
        return HouseAdUI::Present(canvas, playback);
    });
    AdvertisementController::SharedMediation = &ads;
    // Headless runs make no sound; a machine without a device plays silently.
    std::unique_ptr<AudioMixer> audio = options.App.Headless ? nullptr : AudioMixer::Open();
    ControllerManager::SharedAudio = audio.get();
    // A rumble pad vibrates where the game asks; most desktops have none and nothing happens.
    std::unique_ptr<SdlHaptics> haptics = options.App.Headless ? nullptr : SdlHaptics::Open();
    ControllerManager::SharedHaptics = haptics.get();
    // Analytics: a local file of everything reported and batches to the backend's ingest, both
    // behind the player's "Share usage data" switch; breadcrumbs beside the save.
    AnalyticsSinks analytics;
    analytics.Add(std::make_unique<JsonLinesAnalyticsSink>(dataFolder.File(JsonLinesAnalyticsSink::FILE_NAME)));
    auto events = std::make_unique<BackendEventSender>(BackendEndpoint::Main().BaseUrl(), &backend.Accounts(),
                                                       dataFolder.File(INSTALL_KEY_FILE));
    BackendEventSender& eventSender = *events;
    analytics.Add(std::move(events));
    BreadcrumbLog breadcrumbs(dataFolder.File(BreadcrumbLog::FILE_NAME));
    ControllerManager::SharedAnalytics = &analytics;
    ControllerManager::SharedBreadcrumbs = &breadcrumbs;
    AnalyticsController::ApplyUsageDataSwitch();

    int exitCode = 0;
    {
        Engine engine;
        GameScenes::Register(engine.Scenes());
        engine.Scenes().LoadScene(GameScenes::STARTER_SCENE);
        Application application(engine, options.App);
        exitCode = application.Run();
    }
    // What the scenes stored since the last scene load would be lost otherwise.
    if (!prefs.Save()) std::fprintf(stderr, "ringfort: the preferences could not be written\n");
    PlayerPrefs::Set(nullptr);
    ControllerManager::LoadedGameResources = nullptr;
    ControllerManager::SharedRemoteConfig = nullptr;
    ControllerManager::SharedAccounts = nullptr;
    ControllerManager::SharedFunctions = nullptr;
    ControllerManager::SharedAnalytics = nullptr;
    ControllerManager::SharedBreadcrumbs = nullptr;
    ControllerManager::CreativeSetup = nullptr;
    AdvertisementController::SharedMediation = nullptr;
    ControllerManager::SharedAudio = nullptr;
    ControllerManager::SharedHaptics = nullptr;
    audio.reset();
    // What the session reported last is sent before the embedded backend stops.
    if (analytics.IsEnabled()) eventSender.SendRemainingNow();
    backend.Stop();
    return exitCode;
}

}  // namespace ringfort
