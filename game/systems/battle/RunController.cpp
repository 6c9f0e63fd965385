/*
 * Keeps the economy of one run: cash, crowns, kills, play time and in-run upgrade levels. Game
 * events drive it: the Loading state starts or resumes a run, deaths and finished waves pay out,
 * and purchases move cash into levels. Each change is mirrored into the run model, which is
 * attached to the user's profile so that a saved profile carries the run. The level table is
 * shared by this controller, the run model and the economy controller, so a level written once is
 * seen by all three.
 */
#include "game/systems/battle/RunController.h"

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/systems/battle/Character.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/LevelController.h"
#include "game/systems/economy/EconomyController.h"
#include "game/rules/online/Util.h"
#include "game/rules/profile/KillTable.h"
#include "game/rules/profile/User.h"
#include "game/rules/records/EnumNames.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/economy/GameUtilities.h"
#include "game/systems/battle/RunUpgradeEvents.h"
#include "game/rules/records/UnitData.h"
#include "game/systems/creative/CreativeController.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"

namespace ringfort {

namespace {

// Crowns of a kill are the kill bonus times this factor of the enemy kind.
int KillCrownFactor(int unitId) {
    // With a kill bonus of 3 crowns a tank enemy pays 12 and a boss 15. Basic enemies never reach
    // this, because OnEnemyKilled returns before the crowns.
    switch (unitId) {
        case ringfort::GameResources::UNIT_ID_FAST_ENEMY:
        case ringfort::GameResources::UNIT_ID_RANGED_ENEMY:
            return 2;
        case ringfort::GameResources::UNIT_ID_TANK_ENEMY:
            return 4;
        case ringfort::GameResources::BOSS_UNIT_ID:
            return 5;
        default:
            return 1;
    }
}

}  // namespace

void RunController::Awake() {
    if (auto* registry = ControllerManager::Instance) {
        // Only empty sources are filled from the registry, so those given through SetSources
        // beforehand are kept.
        if (!_userController) _userController = registry->UserController;
        if (!_creativeController) _creativeController = registry->CreativeController;
        if (!_byteBrewController) _byteBrewController = registry->ByteBrewController;
        if (!_gameResources) _gameResources = registry->GameResources;
    }
    _stateChanged = GameController::StateChanged.Subscribe([this](GameState state) { OnStateChanged(state); });
    _characterDied = Character::CharacterDied.Subscribe([this](Character& c) { OnCharacterDied(c); });
    _characterSpawned = Character::CharacterSpawned.Subscribe([this](Character& c) { OnCharacterSpawned(c); });
    _waveCompleted = LevelController::WaveCompleted.Subscribe([this] { OnWaveCompleted(); });
    _upgraded = RunUpgradeEvents::OnRunUpgradeElementUpgraded.Subscribe(
        [this](const WorkshopUpgradeData& data, int level) { OnRunUpgradeElementUpgraded(data, level); });
}

// The handlers capture this object, so the subscriptions must end before it is gone.
void RunController::OnDestroy() {
    _stateChanged.Reset();
    _characterDied.Reset();
    _characterSpawned.Reset();
    _waveCompleted.Reset();
    _upgraded.Reset();
}

void RunController::SetSources(UserController* userController, const ringfort::GameResources* resources,
                               ByteBrewController* byteBrew, CreativeController* creative) {
    _userController = userController;
    _gameResources = resources;
    _byteBrewController = byteBrew;
    _creativeController = creative;
}

// The economy and level controllers are copied here once. Until then payouts, quotes and purchases
// find no economy controller and do nothing.
void RunController::Init(GameController& gameController) {
    _gameController = &gameController;
    _economyController = gameController.EconomyController;
    _levelController = gameController.LevelController;
}

void RunController::OnStateChanged(GameState state) {
    if (state == GameState::Loading) StartRun();
    // The request to load is used up once play begins, so the next Loading starts a fresh run
    // unless the flag is set again.
    if (state == GameState::Playing) IsRunNeedsToLoad = false;
}

void RunController::StartRun() {
    User* user = Profile();
    auto levels = std::make_shared<RunModel::LevelTable>();
    // The run works on a copy of the permanent workshop levels, so upgrades gained during the run
    // leave the profile's own levels untouched.
    if (user) *levels = user->WorkshopUpgradeDataLevels;
    if (IsRunNeedsToLoad && user && user->RunModel) {
        ResumeRun(*user);
        // A saved run without a level table falls back to the permanent levels.
        if (!_runModel->RunWorkshopUpgradeDataLevels) _runModel->RunWorkshopUpgradeDataLevels = levels;
        RunWorkshopUpgradeDataLevels = _runModel->RunWorkshopUpgradeDataLevels;
        // ResumeRun assigns Cash directly, so listeners are told here; a fresh run tells them
        // through SetCash.
        CashChanged.Raise();
    } else {
        StartFreshRun(user, levels);
    }
    // This comes after both ways of starting, so the creative start gold replaces the saved cash
    // as well as the normal start cash.
    if (_creativeController && _creativeController->IsStartGoldEnabled())
        SetCash(BigNumber(_creativeController->StartGold));
    // The economy controller receives a plain pointer while the table is owned by the shared
    // pointers here and in the run model. It must be passed again whenever a run start replaces
    // the table.
    if (_economyController) _economyController->SetRunLevels(RunWorkshopUpgradeDataLevels.get());
}

void RunController::ResumeRun(User& user) {
    // The model is shared with the profile and not copied, so later changes to the run show up
    // there directly.
    _runModel = user.RunModel;
    Cash = _runModel->Cash;
    EarnedCrown = _runModel->EarnedCrown;
    // The total is not read from a saved number but summed from the kills per enemy kind.
    Kills = KillTable::Total(_runModel->Kills);
    EarnedCash = _runModel->EarnedCash;
    PlaySeconds = _runModel->PlaySeconds;
    // A run saved before runs kept their tier was played in the tier still selected.
    if (_runModel->Tier == 0) _runModel->Tier = user.CurrentTier;
    _runModel->WasResumed = true;
    _runModel->IsRecorded = false;
}

void RunController::StartFreshRun(User* user, std::shared_ptr<RunModel::LevelTable> levels) {
    // The run this one replaces was left unfinished unless it reached the history already.
    if (user && user->RunModel) user->RunHistory.AddIfLeft(*user->RunModel, Util::GetUTCNow());
    _runModel = std::make_shared<RunModel>();
    _runModel->RunWorkshopUpgradeDataLevels = levels;
    _runModel->Tier = user ? user->CurrentTier : 1;
    RunWorkshopUpgradeDataLevels = levels;
    EarnedCrown = 0;
    Kills = 0;
    EarnedCash = 0;
    PlaySeconds = 0.0;
    double research =
        _economyController ? _economyController->GetResearchUpgradeValue(ringfort::ResearchType::StartCash, 0.0f) : 0.0;
    // The run model must exist by now, since SetCash writes into it.
    SetCash(BigNumber(START_CASH + research));
}

void RunController::RecordEndedRun(int wave) {
    User* user = Profile();
    if (!user) return;
    user->RunHistory.AddEnded(*_runModel, wave, End, Util::GetUTCNow());
    AttachRecord();
}

// All cash changes of this class pass through here except the resume. Listeners are called before
// the run model is updated, so they should read Cash and not the model.
void RunController::SetCash(const BigNumber& cash) {
    Cash = cash;
    CashChanged.Raise();
    _runModel->SetCash(cash);
}

void RunController::Update() {
    if (Input::DeveloperKeysActive() && Input::GetKeyDown(Key::P)) SetCash(Cash + BigNumber(DEVELOPER_CASH));
    // Only time in the Playing state counts towards the run.
    if (GameController::Instance && GameController::Instance->IsPlaying()) {
        PlaySeconds += Time::DeltaTime();
        _runModel->PlaySeconds = PlaySeconds;
    }
    double now = Time::RealtimeSinceStartup();
    // A negative time means nothing has been recorded yet, so the first Update attaches the run at
    // once.
    if (_lastRecordTime < 0.0 || now - _lastRecordTime > RECORD_INTERVAL) {
        AttachRecord();
        _lastRecordTime = now;
    }
}

// This only links the run to the profile; writing the profile out is left to SaveUser, which is
// called after each wave.
void RunController::AttachRecord() {
    if (User* user = Profile()) user->RunModel = _runModel;
}

void RunController::OnCharacterDied(Character& character) {
    if (!character.UnitData) return;
    if (!character.IsHome) {
        OnEnemyKilled(character.UnitData->UnitId);
        return;
    }
    // A dead home unit only lowers the unit count in the run model and pays nothing.
    _runModel->DecreaseUnitCount(character.UnitData->UnitId);
}

void RunController::OnCharacterSpawned(Character& character) {
    if (!character.IsHome || !character.UnitData) return;
    int unitId = character.UnitData->UnitId;
    _runModel->IncreaseUnitCount(unitId);
    // The tower's health at its spawn becomes the base health of the run.
    if (unitId == ringfort::GameResources::TOWER_UNIT_ID) _runModel->SetBaseHP(character.Health);
}

void RunController::OnEnemyKilled(int unitId) {
    if (!_economyController) return;
    ++Kills;
    _runModel->AddKill(unitId);
    EarnedCash += _economyController->GetCashKillBonus();
    _runModel->EarnedCash = EarnedCash;
    SetCash(Cash + _economyController->GetCashKillBonus());
    // Basic enemies count as kills and pay cash but give no crowns.
    if (unitId == ringfort::GameResources::UNIT_ID_BASIC_ENEMY) return;
    AddCrowns(_economyController->GetCrownKillBonus() * static_cast<double>(KillCrownFactor(unitId)));
}

void RunController::AddCrowns(const BigNumber& crowns) {
    // The run's total grows even without a profile; the balance and the lifetime total need one.
    EarnedCrown += crowns;
    _runModel->EarnedCrown = EarnedCrown;
    User* user = Profile();
    if (!user) return;
    // The user controller needs no check here, because a profile can only have come from it.
    _userController->SetCrown(user->Crown + crowns);
    user->TotalCrownEarned += crowns;
}

void RunController::OnWaveCompleted() {
    if (!_economyController) return;
    // Remembering the starting amount lets the payout cover wave bonus and interest together.
    BigNumber cashBefore = Cash;
    BigNumber crowns = _economyController->GetCrownPerWaveBonus();
    AddCrowns(crowns);
    SetCash(Cash + _economyController->GetCashPerWaveBonus());
    // The factor is a float on purpose: interest has always been figured in single precision.
    float interest = _economyController->GetInterestPerLevel();
    float factor = (interest + 100.0f) / 100.0f;
    // Interest applies to all the cash held, including the bonus just paid. With 100 cash, a bonus
    // of 20 and interest of 5, the factor 1.05 gives 126, so the wave paid 26.
    SetCash(Cash * static_cast<double>(factor));
    EarnedCash += Cash - cashBefore;
    _runModel->EarnedCash = EarnedCash;
    WavePaid.Raise(_levelController ? _levelController->CurrentWave() : 0, Cash - cashBefore, crowns);
    if (_levelController) _runModel->SetLevel(_levelController->CurrentWave());
    // Free upgrades are rolled before the save, so the saved run already contains them.
    RollFreeUpgrades();
    // A killed game keeps the run up to its last finished wave and the crowns it paid.
    AttachRecord();
    if (_userController) _userController->SaveUser();
}

// The caller has already checked the economy controller, which is used here without a check of its
// own.
void RunController::RollFreeUpgrades() {
    // All three chances are read before any draw, so an upgrade granted now cannot raise a later chance.
    const float chances[] = {_economyController->GetFreeAttackUpgradeChance(),
                             _economyController->GetFreeBaseUpgradeChance(),
                             _economyController->GetFreeUtilityUpgradeChance()};
    const ringfort::WorkshopGroup groups[] = {ringfort::WorkshopGroup::Attack, ringfort::WorkshopGroup::Base,
                                              ringfort::WorkshopGroup::Utility};
    for (int i = 0; i < 3; ++i) {
        float roll = Random::Range(0.0f, CHANCE_RANGE);
        // The roll starts at 0 and the comparison is strict, so a chance of 0 never grants
        // anything.
        if (chances[i] > roll) GrantFreeUpgrade(groups[i]);
    }
}

std::vector<const WorkshopUpgradeData*> RunController::FreeUpgradeCandidates(ringfort::WorkshopGroup group) const {
    std::vector<const WorkshopUpgradeData*> candidates;
    const ringfort::GameResources* resources = Resources();
    if (!resources) return candidates;
    // Only upgrades with an entry in the run's table are considered, so one that has no entry yet
    // cannot be granted for free.
    for (const auto& [name, level] : *RunWorkshopUpgradeDataLevels) {
        const WorkshopUpgradeData* data = resources->GetWorkshopUpgradeData(name);
        if (!data || data->WorkshopGroup != group || level >= data->MaxLevel) continue;
        // The upgrades that raise the free upgrade chances are left out, so free upgrades cannot
        // feed themselves.
        if (group == ringfort::WorkshopGroup::Utility &&
            (data->WorkshopUpgrade == ringfort::WorkshopUpgrade::FreeAttackUpgrade ||
             data->WorkshopUpgrade == ringfort::WorkshopUpgrade::FreeBaseUpgrade ||
             data->WorkshopUpgrade == ringfort::WorkshopUpgrade::FreeUtilityUpgrade))
            continue;
        candidates.push_back(data);
    }
    return candidates;
}

void RunController::GrantFreeUpgrade(ringfort::WorkshopGroup group) {
    std::vector<const WorkshopUpgradeData*> candidates = FreeUpgradeCandidates(group);
    // If every upgrade of the group is at its maximum, the successful roll is lost without a
    // replacement.
    if (candidates.empty()) return;
    const WorkshopUpgradeData& chosen = *candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    // The level rises without touching cash. The event that follows is a different one from the
    // event a purchase raises.
    ++(*RunWorkshopUpgradeDataLevels)[Key(chosen)];
    RunUpgradeUpgraded.Raise(chosen);
}

// The permanent level from the profile, which is where the in-run price count begins. An unknown
// upgrade counts as level 0 and is not added to the table.
int RunController::GetStartLevel(const WorkshopUpgradeData& data) const {
    User* user = Profile();
    if (!user) return 0;
    auto it = user->WorkshopUpgradeDataLevels.find(Key(data));
    return it == user->WorkshopUpgradeDataLevels.end() ? 0 : it->second;
}

int RunController::GetRunLevel(const WorkshopUpgradeData& data) const {
    auto it = RunWorkshopUpgradeDataLevels->find(Key(data));
    return it == RunWorkshopUpgradeDataLevels->end() ? 0 : it->second;
}

BigNumber RunController::GetRunUpgradePrice(const WorkshopUpgradeData& data) const {
    if (!_economyController) return 0;
    // An upgrade that started at 5 and now stands at 7 is priced at index 2. Free upgrades raise
    // the run level too, so they also make the next purchase dearer.
    return _economyController->GetRunWorkshopUpgradeCost(GetRunLevel(data) - GetStartLevel(data), data);
}

bool RunController::BuyRunUpgrade(const WorkshopUpgradeData& data) {
    return BuyRunUpgradeLevels(data, BuyAmount::One) > 0;
}

BulkQuote RunController::QuoteRunUpgrade(const WorkshopUpgradeData& data, BuyAmount amount) const {
    if (!_economyController) return {};
    int startLevel = GetStartLevel(data);
    // In-run prices are indexed by the levels bought in this run.
    return BulkPurchase::Quote(amount, GetRunLevel(data), data.MaxLevel, Cash, [&](int level) {
        // The quote works with absolute levels, so each one is shifted by the start level: level 6
        // with a start level of 4 asks for the price at index 2.
        return _economyController->GetRunWorkshopUpgradeCost(level - startLevel, data);
    });
}

int RunController::BuyRunUpgradeLevels(const WorkshopUpgradeData& data, BuyAmount amount) {
    BulkQuote quote = QuoteRunUpgrade(data, amount);
    // An unaffordable quote changes nothing, neither level nor cash.
    if (!quote.IsAffordable) return 0;
    int level = GetRunLevel(data);
    (*RunWorkshopUpgradeDataLevels)[Key(data)] = level + quote.Levels;
    SetCash(Cash - quote.Price);
    // Listeners count levels (the spawner fields one unit per quantity level), so each is told.
    for (int bought = 1; bought <= quote.Levels; ++bought)
        RunUpgradeEvents::OnRunUpgradeElementUpgraded.Raise(data, level + bought);
    return quote.Levels;
}

// Offers come page by page. Upgrades at their maximum are left out, while those too expensive stay
// in the list with a false last field.
std::vector<RunController::UpgradeOffer> RunController::BuyableUpgrades() const {
    std::vector<UpgradeOffer> offers;
    const ringfort::GameResources* resources = Resources();
    User* user = Profile();
    if (!resources || !user) return offers;
    for (int page = 0; page < 4; ++page) {
        auto category = static_cast<WorkshopCategory>(page);
        for (const auto* group : GameUtilities::GetUnlockedWorkshopUpgradeGroupsByCategory(
                 *resources, user->UnlockedWorkshopUpgradeGroups, category)) {
            for (const WorkshopUpgradeData* data : group->WorkshopUpgradeDatas) {
                int level = GetRunLevel(*data);
                if (level >= data->MaxLevel) continue;
                BigNumber price = GetRunUpgradePrice(*data);
                offers.push_back({data, category, level, price, Cash >= price});
            }
        }
    }
    return offers;
}

void RunController::OnRunUpgradeElementUpgraded(const WorkshopUpgradeData& data, int level) {
    _runModel->RunWorkshopUpgradeDataLevels = RunWorkshopUpgradeDataLevels;
    // The event is raised once per level, so a bulk purchase sends one analytics event for each
    // level bought.
    SendUpgradeEvent(data, level);
}

void RunController::SendUpgradeEvent(const WorkshopUpgradeData& data, int level) {
    if (_byteBrewController) _byteBrewController->SendRunWorkshopUpgradeEvent(Key(data), level);
}

// The result can be null, so callers check it before use.
User* RunController::Profile() const { return _userController ? _userController->GetUser() : nullptr; }

const ringfort::GameResources* RunController::Resources() const { return _gameResources; }

// The enum's name is the key in both the permanent and the run level tables and also goes into the
// analytics event. Changing such a name would cut saved levels off from their upgrade.
std::string RunController::Key(const WorkshopUpgradeData& data) { return std::string(EnumName(data.WorkshopUpgrade)); }

}  // namespace ringfort
