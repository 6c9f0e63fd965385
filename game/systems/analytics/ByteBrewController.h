#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Scheduler.h"
#include "engine/math/BigNumber.h"
#include "game/rules/records/WaveDifficultyDTO.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ringfort {

class AnalyticsSender;
class RemoteConfigService;
class User;
class UserController;

/// Starts the tuning and analytics service, holds the remote tuning values the economy, research
/// and tutorial read, and sends the service's custom events.
class ByteBrewController : public Component {
public:
    /// Raised after every delivery of remote values, whether they parsed or not.
    static inline thread_local Hook<> RemoteConfigsUpdated;
    /// The remote tuning file of the local service, in the data source folder.
    static constexpr const char* REMOTE_TUNING_FILE_NAME = "remote_tuning.json";
    /// Seconds between two looks at the service's ready flag.
    static constexpr double READY_POLL_INTERVAL = 0.25;

    /// Enemy health growth per wave.
    float EnemyHealthGrowth = 1.13f;
    /// Enemy damage growth per wave.
    float EnemyDamageGrowth = 1.07f;
    /// Optional enemy health curve; none for the plain growth.
    std::optional<ringfort::WaveDifficultyDTO> EnemyHealthDifficulty;
    /// Optional enemy damage curve; none for the plain growth.
    std::optional<ringfort::WaveDifficultyDTO> EnemyDamageDifficulty;
    /// The first-time tutorial is on.
    bool IsTutorialEnabled = true;
    /// Research uses CustomResearchDuration instead of its own (a scene setting, not remote).
    bool IsCustomResearchDurationEnabled = false;
    /// Research duration in seconds when IsCustomResearchDurationEnabled.
    int CustomResearchDuration = 2;

    ByteBrewController();
    ~ByteBrewController() override;

    /// The profile controller (default: the registry's), the tuning service and the event sender
    /// to use. Services left unset are made by Init: remote values from remote_tuning.json of the
    /// game data folder (RINGFORT_GAME_DATA, else the source tree's data/), events appended to
    /// the player's data folder's analytics file.
    void SetServices(UserController* userController, RemoteConfigService* remoteConfig, AnalyticsSender* sender);

    /// Takes its controllers, starts the service and polls until it is ready (once).
    void Init();
    /// The service's own flag that its start has finished.
    bool IsInitialized() const;
    /// Reads the remote values (each guarded; the first failure stops the reading), then raises
    /// RemoteConfigsUpdated.
    void OnRemoteConfigsUpdated();

    /// "Level": status 1 "Completed", 2 "Failed", otherwise "Started"; crown from the caller.
    void SendLevelEvent(int levelId, int status, const BigNumber& crown);
    /// "Run": status 1 "Completed", otherwise "Started"; crown from the caller.
    void SendRunEvent(int runCount, int wave, int status, const BigNumber& crown, int highestWave);
    /// A parameterless custom event ("OpenD0", "OpenD1").
    void SendCustomEvent(const std::string& eventName);
    /// "TutorialStepCompleted" with the finished step's name as "stepInfo".
    void SendTutorialStepCompletedEvent(const std::string& stepInfo);
    /// "SessionLength" with the length in whole seconds and the session count.
    void SendSessionLengthEvent(int sessionLength, int sessionCount);
    /// "WorkshopUpgrade": a permanent level was bought (the upgrade's name and its new level).
    void SendWorkshopUpgradeEvent(const std::string& workshopUpgrade, int level);
    /// "RunWorkshopUpgrade": an in-run level was bought (the upgrade's name and its new run level).
    void SendRunWorkshopUpgradeEvent(const std::string& runWorkshopUpgrade, int level);
    /// "CharacterObtained": a unit quantity upgrade was bought in the workshop.
    void SendCharacterObtainedEvent(const std::string& characterName, int count, int highestWave);
    /// "Research": a research was started (its type's name and the level it started from).
    void SendResearchEvent(const std::string& researchType, int level);

    /// "CardObtained": a drawn card was revealed (its name, the copies now held, its stars).
    void SendCardObtainedEvent(const std::string& cardName, int cardCount, int starCount);

    /// A number as event text: integers as plain digits.
    static std::string ToText(long long value);
    /// A big number as event text: converted to a double, printed as the double's shortest decimal.
    static std::string ToText(const BigNumber& value);

    void OnDestroy() override;

private:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    void MakeMissingServices();
    void PollReady();
    bool ReadRemoteValues();
    bool ReadDifficulty(const char* key, std::optional<ringfort::WaveDifficultyDTO>& field);
    void Send(std::string name, Parameters parameters);
    Parameters UpgradeParameters(const char* key, const std::string& upgrade, int level) const;
    const User& Profile() const;

    UserController* _userController = nullptr;
    RemoteConfigService* _remoteConfig = nullptr;
    AnalyticsSender* _sender = nullptr;
    std::unique_ptr<RemoteConfigService> _ownedRemoteConfig;
    std::unique_ptr<AnalyticsSender> _ownedSender;
    WaitHandle _poll = 0;
    bool _listening = false;
};

}  // namespace ringfort
