#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/math/BigNumber.h"
#include "game/rules/battle/GameState.h"
#include "game/rules/economy/BulkPurchase.h"
#include "game/rules/profile/RunEnd.h"
#include "game/rules/profile/RunModel.h"
#include "game/rules/records/WorkshopUpgradeData.h"
#include "game/rules/records/WorkshopUpgradeGroupData.h"

#include <memory>
#include <string>
#include <vector>

namespace ringfort {
class EconomyController;
class GameResources;

class ByteBrewController;
class Character;
class CreativeController;
class GameController;
class LevelController;
class User;
class UserController;

/// The run's own economy: its cash, the crowns earned in it and its upgrade levels, recorded in
/// a run record attached to the profile so that an interrupted run can be resumed. Pays the
/// kill and wave rewards, grants free upgrades and sells in-run levels.
class RunController : public Component {
public:
    /// Cash every new run starts with, before research.
    static constexpr double START_CASH = 80.0;
    /// Seconds of engine time between two attaches of the record to the profile.
    static constexpr double RECORD_INTERVAL = 10.0;
    /// Cash the developer key P adds.
    static constexpr double DEVELOPER_CASH = 1e12;
    /// Upper end of a free-upgrade roll; chances are percentages.
    static constexpr float CHANCE_RANGE = 100.0f;

    /// Set by the menu before the battle opens: true to resume the saved run.
    static inline thread_local bool IsRunNeedsToLoad = false;
    /// Raised by SetCash.
    static inline thread_local Hook<> CashChanged;
    /// Raised when a finished wave has paid, with the wave, the cash and the crowns it brought.
    static inline thread_local Hook<int, BigNumber, BigNumber> WavePaid;
    /// Raised with the upgrade's record when a free upgrade is granted.
    static inline thread_local Hook<const WorkshopUpgradeData&> RunUpgradeUpgraded;

    /// One in-run upgrade that can still be bought, as the upgrade pages offer it.
    struct UpgradeOffer {
        /// The upgrade's record.
        const WorkshopUpgradeData* Data = nullptr;
        /// The page (workshop category) that shows it.
        WorkshopCategory Category = WorkshopCategory::Characters;
        /// Its current run level.
        int Level = 0;
        /// Cash for the next run level.
        BigNumber Price = 0;
        /// True when the run's cash covers the price.
        bool IsAffordable = false;
    };

    /// The run's level of each upgrade by name (shared with the run record).
    std::shared_ptr<RunModel::LevelTable> RunWorkshopUpgradeDataLevels = std::make_shared<RunModel::LevelTable>();
    /// Current cash.
    BigNumber Cash = 0;
    /// Crowns earned in this run.
    BigNumber EarnedCrown = 0;
    /// Enemies killed, cash earned (kills and wave pay) and seconds played in the whole run: a
    /// resumed run goes on from the figures saved with it. Mirrored into the run's record.
    int Kills = 0;
    BigNumber EarnedCash = 0;
    double PlaySeconds = 0.0;
    /// How the run ends; the run driver sets it when the player ends the run.
    RunEnd End = RunEnd::BaseDestroyed;

    /// Takes the game, economy and level controllers from the run driver.
    void Init(GameController& gameController);
    /// Uses these in place of the registry's controllers (headless scenes, tools); call before Init.
    void SetSources(UserController* userController, const ringfort::GameResources* resources,
                    ByteBrewController* byteBrew = nullptr, CreativeController* creative = nullptr);
    /// Stores the cash, raises CashChanged and mirrors it into the record.
    void SetCash(const BigNumber& cash);
    /// The record of this run.
    RunModel& GetRunModel() { return *_runModel; }
    /// The record of this run, shared with the profile.
    const std::shared_ptr<RunModel>& RunModelPtr() const { return _runModel; }

    /// Adds this run, ended at wave, to the profile's history, and attaches the record to the
    /// profile so that it is not counted again as a run left unfinished.
    void RecordEndedRun(int wave);

    /// The profile's permanent level of an upgrade (0 when it has none).
    int GetStartLevel(const WorkshopUpgradeData& data) const;
    /// The run's level of an upgrade (0 when the run has none).
    int GetRunLevel(const WorkshopUpgradeData& data) const;
    /// Cash for the next run level, indexed by the levels bought in this run.
    BigNumber GetRunUpgradePrice(const WorkshopUpgradeData& data) const;
    /// Buys the next run level when it is below MaxLevel and the cash covers its price: the level
    /// rises, the cash drops and OnRunUpgradeElementUpgraded is raised. False when nothing was bought.
    bool BuyRunUpgrade(const WorkshopUpgradeData& data);
    /// The run levels an amount would buy now (never past MaxLevel) and their summed price.
    BulkQuote QuoteRunUpgrade(const WorkshopUpgradeData& data, BuyAmount amount) const;
    /// Buys the quoted levels when the cash covers their sum: the levels rise together, the cash
    /// drops by the sum once, and OnRunUpgradeElementUpgraded is raised for each new level in
    /// turn. Returns the levels bought (0 when nothing was).
    int BuyRunUpgradeLevels(const WorkshopUpgradeData& data, BuyAmount amount);
    /// Every upgrade the pages show that is below its MaxLevel, page by page in page order,
    /// with its price; the affordable ones are what a tap could buy now.
    std::vector<UpgradeOffer> BuyableUpgrades() const;

    /// Takes the registry's controllers not set yet; subscribes to the run, death, spawn, wave and purchase hooks.
    void Awake() override;
    /// Drops the subscriptions.
    void OnDestroy() override;
    /// The developer cash key, and the record's attach to the profile every RECORD_INTERVAL seconds.
    void Update() override;

private:
    void OnStateChanged(GameState state);
    void StartRun();
    void ResumeRun(User& user);
    void StartFreshRun(User* user, std::shared_ptr<RunModel::LevelTable> levels);
    void AttachRecord();
    void OnCharacterDied(Character& character);
    void OnCharacterSpawned(Character& character);
    void OnEnemyKilled(int unitId);
    void OnWaveCompleted();
    void OnRunUpgradeElementUpgraded(const WorkshopUpgradeData& data, int level);
    void AddCrowns(const BigNumber& crowns);
    void RollFreeUpgrades();
    void GrantFreeUpgrade(ringfort::WorkshopGroup group);
    std::vector<const WorkshopUpgradeData*> FreeUpgradeCandidates(ringfort::WorkshopGroup group) const;
    void SendUpgradeEvent(const WorkshopUpgradeData& data, int level);
    User* Profile() const;
    const ringfort::GameResources* Resources() const;
    static std::string Key(const WorkshopUpgradeData& data);

    std::shared_ptr<RunModel> _runModel = std::make_shared<RunModel>();
    double _lastRecordTime = -1.0;
    GameController* _gameController = nullptr;
    ringfort::EconomyController* _economyController = nullptr;
    LevelController* _levelController = nullptr;
    UserController* _userController = nullptr;
    CreativeController* _creativeController = nullptr;
    ByteBrewController* _byteBrewController = nullptr;
    const ringfort::GameResources* _gameResources = nullptr;
    Subscription _stateChanged;
    Subscription _characterDied;
    Subscription _characterSpawned;
    Subscription _waveCompleted;
    Subscription _upgraded;
};

}  // namespace ringfort
