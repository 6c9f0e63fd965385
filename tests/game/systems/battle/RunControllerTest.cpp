/*
 * Checks the money, levels and saved record of a single run by raising the game's static hooks by
 * hand, or by letting the battle play where timing matters. Profile values such as permanent
 * levels and research are set before OpenBattle, because a run takes its starting cash and its
 * copy of the levels when it opens; cash and run levels are changed after it. Many checks read a
 * value twice, from the controller and from its RunModel, since the record has to follow each
 * change to be fit for saving.
 */
#include "engine/core/Input.h"
#include "game/screens/run/RunUpgradeElementUI.h"
#include "game/systems/profile/UserController.h"
#include "tests/game/screens/run/RunSceneFixture.h"

#include <cmath>
#include <filesystem>

#include <unistd.h>

namespace ringfort {
namespace {

using U = WorkshopUpgrade;

class RunControllerTest : public RunSceneFixture {};

// Start of a run

TEST_F(RunControllerTest, NewRunStartsWithEightyCashPlusTheStartCashResearch) {
    struct Case {
        int researchLevel;  // -1: not researched
        double cash;
    };
    // Level 0 is not the same as no entry: it already adds 20 to the base of 80, and level 2 adds
    // 40.
    for (Case c : {Case{-1, 80}, Case{0, 100}, Case{2, 120}}) {
        SCOPED_TRACE(c.researchLevel);
        Profile().ResearchLevels.clear();
        if (c.researchLevel >= 0) Profile().ResearchLevels["StartCash"] = c.researchLevel;
        // Each pass opens a new battle, because the starting cash is worked out when the run
        // begins.
        OpenBattle();
        EXPECT_DOUBLE_EQ(Run->Cash.ToDouble(), c.cash);
        EXPECT_DOUBLE_EQ(Run->GetRunModel().Cash.ToDouble(), c.cash);
        EXPECT_EQ(Run->GetRunModel().Level, 1);
    }
}

TEST_F(RunControllerTest, NewRunIgnoresTheSavedRecordAndReplacesIt) {
    auto saved = std::make_shared<RunModel>();
    saved->Cash = 500;
    saved->Level = 12;
    (*saved->RunWorkshopUpgradeDataLevels)[Name(U::CriticalChance)] = 4;
    Profile().RunModel = saved;
    // IsRunNeedsToLoad is not set, so the record in the profile counts for nothing: the run starts
    // from 80 cash and puts a new record in its place.
    OpenBattle();
    EXPECT_DOUBLE_EQ(Run->Cash.ToDouble(), 80);
    EXPECT_EQ(RunLevel(U::CriticalChance), 0);
    EXPECT_EQ(Profile().RunModel, Run->RunModelPtr());
    EXPECT_NE(Profile().RunModel, saved);
}

TEST_F(RunControllerTest, ResumedRunRestoresCashCrownsAndLevelsFromTheRecord) {
    auto saved = std::make_shared<RunModel>();
    saved->Cash = 500;
    saved->EarnedCrown = 7;
    saved->Level = 12;
    (*saved->RunWorkshopUpgradeDataLevels)[Name(U::CriticalChance)] = 4;
    Profile().RunModel = saved;
    // This static flag is what makes the next battle resume. It must be set before OpenBattle, and
    // the record must already be in the profile.
    RunController::IsRunNeedsToLoad = true;
    OpenBattle();
    EXPECT_DOUBLE_EQ(Run->Cash.ToDouble(), 500);
    EXPECT_DOUBLE_EQ(Run->EarnedCrown.ToDouble(), 7);
    EXPECT_EQ(RunLevel(U::CriticalChance), 4);
    // The saved record itself is taken over, not a copy, so later changes go into the object the
    // profile holds.
    EXPECT_EQ(Run->RunModelPtr(), saved);
    // The wave count goes on from the saved level instead of starting again.
    EXPECT_EQ(Level->CurrentWave(), 12);
    EXPECT_FALSE(RunController::IsRunNeedsToLoad) << "cleared once the run plays";
}

TEST_F(RunControllerTest, RunLevelsAreACopySoPurchasesLeaveThePermanentLevelsAlone) {
    SetPermanentLevel(U::CriticalChance, 2);
    OpenBattle();
    // The first level costs 10, well within the starting 80.
    ASSERT_TRUE(Run->BuyRunUpgrade(Data(U::CriticalChance)));
    EXPECT_EQ(RunLevel(U::CriticalChance), 3);
    EXPECT_EQ(Profile().WorkshopUpgradeDataLevels.at(Name(U::CriticalChance)), 2);
    // The controller and its record point to one and the same map, so a purchase is in the record
    // without being copied there.
    EXPECT_EQ(Run->GetRunModel().RunWorkshopUpgradeDataLevels, Run->RunWorkshopUpgradeDataLevels);
}

TEST_F(RunControllerTest, RecordIsAttachedToTheProfileAtOnceAndThenEveryTenSeconds) {
    OpenBattle();
    ASSERT_EQ(Profile().RunModel, Run->RunModelPtr());
    // Detaching the record by hand makes the next periodic attachment visible. It is still missing
    // after 9.5 s and back by 10.5 s, which places the interval around ten seconds.
    Profile().RunModel = nullptr;
    RunFor(9.5);
    EXPECT_EQ(Profile().RunModel, nullptr);
    RunFor(1.0);
    EXPECT_EQ(Profile().RunModel, Run->RunModelPtr());
}

TEST_F(RunControllerTest, DeveloperKeyPAddsATrillionCash) {
    OpenBattle();
    Input::SetHasHardwareKeyboard(true);
    const struct {
        bool developer;
        double cash;
    } cases[] = {{false, 80}, {true, 80 + 1e12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.developer ? "started for development" : "a player's game");
        Input::SetDeveloperKeys(c.developer);
        // Both cases start from 80, so cash gained in one cannot hide a fault in the other.
        Run->SetCash(BigNumber(80));
        Input::FeedKey(Key::P, true);
        _engine.Tick(FRAME);
        // The release gets a tick of its own, so the next case begins with a fresh press. The
        // exact sum also shows that one press pays once.
        Input::FeedKey(Key::P, false);
        _engine.Tick(FRAME);
        EXPECT_DOUBLE_EQ(Run->Cash.ToDouble(), c.cash);
    }
    // The switch is static and outlives this test, so it is turned off again for the tests that
    // follow.
    Input::SetDeveloperKeys(false);
}

// Kill rewards

TEST_F(RunControllerTest, EnemyKillPaysCashAndCrownsByKind) {
    // Cash per kill: run(CashKillBonus) at level 2 = 3; crowns per kill: 4.5 x run(CrownsKillBonus) at level 1 = 9.
    SetPermanentLevel(U::CashKillBonus, 2);
    SetPermanentLevel(U::CrownsKillBonus, 1);
    struct Case {
        int unitId;
        double crowns;
    };
    // The crowns are multiples of the 9 worked out above: none for the basic enemy, 2 x 9 for
    // ranged and fast ones, 4 x 9 for the tank, 5 x 9 for the boss and 9 for unit 105.
    const Case cases[] = {{GameResources::UNIT_ID_BASIC_ENEMY, 0}, {GameResources::UNIT_ID_RANGED_ENEMY, 18},
                          {GameResources::UNIT_ID_FAST_ENEMY, 18}, {GameResources::UNIT_ID_TANK_ENEMY, 36},
                          {GameResources::BOSS_UNIT_ID, 45},       {105, 9}};
    OpenBattle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitId);
        // All kills happen in one run and the sums keep growing, so each kill is measured against
        // the values just before it.
        double cash = Run->Cash.ToDouble();
        double earned = Run->EarnedCrown.ToDouble();
        double crowns = Profile().Crown.ToDouble();
        double total = Profile().TotalCrownEarned.ToDouble();
        // Raising the hook is enough to be paid; no fight is needed. The second argument of
        // MakeCharacter is false for an enemy and true for a player's unit.
        Character::CharacterDied.Raise(MakeCharacter(Unit(c.unitId), false));
        EXPECT_DOUBLE_EQ(Run->Cash.ToDouble(), cash + 3);
        EXPECT_DOUBLE_EQ(Run->EarnedCrown.ToDouble(), earned + c.crowns);
        EXPECT_DOUBLE_EQ(Run->GetRunModel().EarnedCrown.ToDouble(), earned + c.crowns);
        // The same crowns go to the run, its record, the profile's balance and the profile's
        // lifetime total at once.
        EXPECT_DOUBLE_EQ(Profile().Crown.ToDouble(), crowns + c.crowns);
        EXPECT_DOUBLE_EQ(Profile().TotalCrownEarned.ToDouble(), total + c.crowns);
    }
}

TEST_F(RunControllerTest, PlayerUnitDeathPaysNothing) {
    OpenBattle();
    Character::CharacterDied.Raise(MakeCharacter(Unit(GameResources::UNIT_ID_RANGED), true));
    EXPECT_DOUBLE_EQ(Run->Cash.ToDouble(), 80);
    EXPECT_DOUBLE_EQ(Run->EarnedCrown.ToDouble(), 0);
}

// Unit counts and the base's health in the record

TEST_F(RunControllerTest, RecordCountsLivingPlayerUnitsAndTheBaseHealth) {
    OpenBattle();
    const UnitData& ranger = Unit(GameResources::UNIT_ID_RANGED);
    const UnitData& tower = Unit(GameResources::TOWER_UNIT_ID);
    InertCharacter& base = MakeCharacter(tower, true);
    // The health has to be set before the spawn is announced, as the record takes it from the
    // character.
    base.Health = 250;
    Character::CharacterSpawned.Raise(base);
    Character::CharacterSpawned.Raise(MakeCharacter(ranger, true));
    InertCharacter& second = MakeCharacter(ranger, true);
    Character::CharacterSpawned.Raise(second);
    Character::CharacterSpawned.Raise(MakeCharacter(Unit(GameResources::UNIT_ID_TANK_ENEMY), false));
    // The keys are unit ids: two units of id 0 and the base under id 50. The enemy tank leaves no
    // entry.
    EXPECT_EQ(Run->GetRunModel().UnitCounts, (std::map<int, int>{{0, 2}, {50, 1}}));
    EXPECT_DOUBLE_EQ(Run->GetRunModel().BaseHP.ToDouble(), 250);

    Character::CharacterDied.Raise(second);
    // No unit of this type was announced as spawned, so its death must not create an entry with
    // zero or a negative count.
    Character::CharacterDied.Raise(MakeCharacter(Unit(GameResources::UNIT_ID_ROCKET), true));
    EXPECT_EQ(Run->GetRunModel().UnitCounts, (std::map<int, int>{{0, 1}, {50, 1}})) << "an absent id stays absent";
}

// Wave rewards

TEST_F(RunControllerTest, WaveAddsItsCashBeforeTheInterestOnTheSum) {
    // Per-wave cash: run(CashPerWave) at level 1 = 20; interest: run(InterestPerWave) = 5 x level percent.
    SetPermanentLevel(U::CashPerWave, 1);
    struct Case {
        double cash;
        int interestLevel;
        double expected;
    };
    // The first case gives (980 + 20) x 1.05 = 1050. Interest taken before the wave's cash would
    // give 980 x 1.05 + 20 = 1049, so the case tells the two orders apart.
    for (Case c : {Case{980, 1, 1050}, Case{980, 0, 1000}, Case{980, 2, 1100}, Case{80, 1, 105}}) {
        SCOPED_TRACE(testing::Message() << c.cash << " at interest level " << c.interestLevel);
        SetPermanentLevel(U::InterestPerWave, c.interestLevel);
        OpenBattle();
        // A new run sets its own starting cash, so the case's amount goes in after OpenBattle.
        Run->SetCash(c.cash);
        LevelController::WaveCompleted.Raise();
        // The interest factor is single precision, so 1.05 comes out a hair below.
        EXPECT_NEAR(Run->Cash.ToDouble(), c.expected, 1e-3);
        EXPECT_DOUBLE_EQ(Run->GetRunModel().Cash.ToDouble(), Run->Cash.ToDouble());
    }
}

TEST_F(RunControllerTest, WavePaysItsCrownsToTheRunAndTheProfile) {
    // 4.5 x run(CorwnsPerWave) at level 2 = 4.5 x 4.
    SetPermanentLevel(U::CorwnsPerWave, 2);
    Profile().Crown = 100;
    OpenBattle();
    LevelController::WaveCompleted.Raise();
    LevelController::WaveCompleted.Raise();
    // Two waves at 18 crowns each.
    EXPECT_DOUBLE_EQ(Run->EarnedCrown.ToDouble(), 36);
    EXPECT_DOUBLE_EQ(Run->GetRunModel().EarnedCrown.ToDouble(), 36);
    EXPECT_DOUBLE_EQ(Profile().Crown.ToDouble(), 136);
    // The lifetime total counts what was earned, so the 100 put into the balance beforehand is not
    // part of it.
    EXPECT_DOUBLE_EQ(Profile().TotalCrownEarned.ToDouble(), 36);
}

TEST_F(RunControllerTest, CompletedWaveIsSavedAsTheRunLevel) {
    OpenBattle();
    Economy->GameSpeed = 5.0f;
    // Wave 1 spawns for 26 s and rests for 9; wave 2 completes 61 s of game time in.
    RunFor(61.5 / 5.0);
    // Wave 2 starts at 26 + 9 = 35 s and completes at 61, before its rest. The run of 61.5 s of
    // game time, 12.3 s at fivefold speed, ends just after that; if the timing changed, this check
    // would stop the test before the level is compared.
    ASSERT_EQ(Level->CurrentWave(), 2);
    EXPECT_EQ(Run->GetRunModel().Level, 2);
}

TEST_F(RunControllerTest, EveryCompletedWaveWritesTheRunAndItsCrownsToTheSave) {
    // A game killed between waves must find both in the file at the next start.
    auto folder = std::filesystem::temp_directory_path() / ("ringfort-wave-save-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, so InitUser finds no save to
    // load.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // InitUser sets up the user anew for the new path, so the prepared profile is copied first and
    // put back afterwards.
    User prepared = Profile();
    Users->SetSavePath(folder / "profile.save");
    Users->InitUser();
    Profile() = prepared;
    SetPermanentLevel(U::CorwnsPerWave, 2);
    Profile().IsInGame = true;
    OpenBattle();
    int saves = 0;
    // Subscribed after the battle has opened, so that saves made on the way there are not counted.
    Subscription counted = UserController::UserSaved.Subscribe([&] { ++saves; });
    Economy->GameSpeed = 5.0f;
    RunFor(61.5 / 5.0);  // two waves complete
    ASSERT_EQ(Level->CurrentWave(), 2);
    // One save per completed wave, and none besides.
    EXPECT_EQ(saves, 2);
    // A second controller reads the file, so the checks below see what was written and not the
    // profile still in memory.
    UserController reader;
    reader.SetSavePath(folder / "profile.save");
    reader.InitUser();
    const User& stored = *reader.GetUser();
    ASSERT_NE(stored.RunModel, nullptr);
    EXPECT_EQ(stored.RunModel->Level, 2);
    EXPECT_TRUE(stored.IsInGame);
    EXPECT_DOUBLE_EQ(stored.Crown.ToDouble(), Profile().Crown.ToDouble());
    // Without this, two balances of zero would pass the comparison above.
    EXPECT_GT(stored.Crown.ToDouble(), 0.0);
    std::filesystem::remove_all(folder);
}

// Free upgrades

TEST_F(RunControllerTest, FreeAttackUpgradesStopAtMaxLevelAndLeaveOtherGroupsAlone) {
    // A sure attack draw (chance 100), no base or utility chance.
    SetPermanentLevel(U::FreeAttackUpgrade, 1);
    // Critical chance, three levels below its maximum of 5, is the one attack upgrade that can be
    // drawn: critical factor is already full.
    SetPermanentLevel(U::CriticalChance, 2);
    SetPermanentLevel(U::CriticalFactor, 5);
    SetPermanentLevel(U::BaseHealth, 1);
    OpenBattle();
    int granted = 0, bought = 0;
    auto freeSub = RunController::RunUpgradeUpgraded.Subscribe([&](const WorkshopUpgradeData& data) {
        EXPECT_EQ(data.WorkshopUpgrade, U::CriticalChance);
        ++granted;
    });
    // Free levels and bought levels have separate hooks; counting both shows that a free level is
    // told through the first alone.
    auto boughtSub =
        RunUpgradeElementUI::OnRunUpgradeElementUpgraded.Subscribe([&](const WorkshopUpgradeData&, int) { ++bought; });
    // Three waves lift the level from 2 to 5. The other seven find no candidate and must neither
    // pass the maximum nor raise the hook.
    for (int wave = 0; wave < 10; ++wave) {
        LevelController::WaveCompleted.Raise();
        EXPECT_LE(RunLevel(U::CriticalChance), 5);
    }
    EXPECT_EQ(RunLevel(U::CriticalChance), 5);
    EXPECT_EQ(RunLevel(U::CriticalFactor), 5);
    EXPECT_EQ(RunLevel(U::BaseHealth), 1);
    EXPECT_EQ(granted, 3);
    EXPECT_EQ(bought, 0) << "a free upgrade is not a purchase";
    EXPECT_EQ((*Run->GetRunModel().RunWorkshopUpgradeDataLevels)[Name(U::CriticalChance)], 5);
}

TEST_F(RunControllerTest, FreeUtilityUpgradesNeverDrawTheFreeUpgradesThemselves) {
    // Starts from an empty set of levels, so that the upgrades set below are the only ones present
    // and the number of grants can be foreseen.
    Profile().WorkshopUpgradeDataLevels.clear();
    SetPermanentLevel(U::FreeUtilityUpgrade, 1);
    // The two other free upgrades are entered at level 0, so a wrong draw would show as a raised
    // level.
    SetPermanentLevel(U::FreeAttackUpgrade, 0);
    SetPermanentLevel(U::FreeBaseUpgrade, 0);
    SetPermanentLevel(U::CashKillBonus, 4);
    SetPermanentLevel(U::CrownsKillBonus, 3);
    OpenBattle();
    int granted = 0;
    auto sub = RunController::RunUpgradeUpgraded.Subscribe([&](const WorkshopUpgradeData&) { ++granted; });
    for (int wave = 0; wave < 10; ++wave) LevelController::WaveCompleted.Raise();
    EXPECT_EQ(RunLevel(U::CashKillBonus), 5);
    EXPECT_EQ(RunLevel(U::CrownsKillBonus), 5);
    EXPECT_EQ(RunLevel(U::FreeUtilityUpgrade), 1);
    EXPECT_EQ(RunLevel(U::FreeAttackUpgrade), 0);
    EXPECT_EQ(RunLevel(U::FreeBaseUpgrade), 0);
    EXPECT_EQ(granted, 3) << "one for cash per kill, two for crowns per kill, then no candidate";
}

TEST_F(RunControllerTest, FreeUpgradesOnlyRaiseUpgradesOfTheRunTable) {
    Profile().WorkshopUpgradeDataLevels.clear();
    SetPermanentLevel(U::FreeBaseUpgrade, 1);
    OpenBattle();
    LevelController::WaveCompleted.Raise();
    // The one entry is the free base upgrade set above. Granting something outside the table would
    // have added a second key.
    EXPECT_EQ(Run->RunWorkshopUpgradeDataLevels->size(), 1u) << "base upgrades outside the table are not candidates";
}

// Purchases

TEST_F(RunControllerTest, PriceIsIndexedByTheLevelsBoughtInThisRun) {
    // Run cost 10 + 5 x bought: permanent 3, run 5 -> 20.
    SetMaxLevel(U::CriticalChance, 10);
    SetPermanentLevel(U::CriticalChance, 3);
    OpenBattle();
    // Two levels above the permanent 3 have been bought, so the price is 10 + 5 x 2 = 20. Counting
    // from the whole level of 5 would give 35.
    SetRunLevel(U::CriticalChance, 5);
    EXPECT_DOUBLE_EQ(Run->GetRunUpgradePrice(Data(U::CriticalChance)).ToDouble(), 20);
    struct Case {
        double cash;
        bool bought;
        int level;
        double cashAfter;
    };
    // Half a coin short refuses the purchase and changes nothing, which is why the second case
    // starts from level 5 again. Cash equal to the price is enough and leaves 0.
    for (Case c : {Case{19.5, false, 5, 19.5}, Case{20, true, 6, 0}}) {
        SCOPED_TRACE(c.cash);
        Run->SetCash(c.cash);
        EXPECT_EQ(Run->BuyRunUpgrade(Data(U::CriticalChance)), c.bought);
        EXPECT_EQ(RunLevel(U::CriticalChance), c.level);
        EXPECT_DOUBLE_EQ(Run->Cash.ToDouble(), c.cashAfter);
    }
}

TEST_F(RunControllerTest, PurchaseRaisesTheUpgradeHookWithTheNewLevel) {
    OpenBattle();
    std::vector<std::pair<WorkshopUpgrade, int>> raised;
    auto sub = RunUpgradeElementUI::OnRunUpgradeElementUpgraded.Subscribe(
        [&](const WorkshopUpgradeData& data, int level) { raised.emplace_back(data.WorkshopUpgrade, level); });
    Run->SetCash(100);
    ASSERT_TRUE(Run->BuyRunUpgrade(Data(U::CashKillBonus)));
    ASSERT_TRUE(Run->BuyRunUpgrade(Data(U::CashKillBonus)));
    EXPECT_EQ(raised, (std::vector<std::pair<WorkshopUpgrade, int>>{{U::CashKillBonus, 1}, {U::CashKillBonus, 2}}));
    // The second level already costs 5 more than the first, so 75 is left.
    EXPECT_DOUBLE_EQ(Run->Cash.ToDouble(), 100 - 10 - 15);
}

TEST_F(RunControllerTest, PurchaseIsReportedWithTheUpgradeAndItsNewRunLevel) {
    Profile().CurrentTier = 2;
    Profile().HighestTier = 3;
    OpenBattle();
    Run->SetCash(100);
    ASSERT_TRUE(Run->BuyRunUpgrade(Data(U::CashKillBonus)));
    ASSERT_TRUE(Run->BuyRunUpgrade(Data(U::CashKillBonus)));
    std::vector<AnalyticsEvent> reported;
    // Other events may be reported during the battle as well, so the purchases are picked out by
    // name.
    for (const AnalyticsEvent& event : Analytics.Events)
        if (event.Name == "RunWorkshopUpgrade") reported.push_back(event);
    ASSERT_EQ(reported.size(), 2u);
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    // The parameters are compared as a list, so their order counts as well as their text. The
    // level is the one reached by the purchase, 2 for the second.
    EXPECT_EQ(reported[1].Parameters, (Parameters{{"RunWorkshopUpgrade", "CashKillBonus"},
                                                  {"Level", "2"},
                                                  {"CurrentTier", "2"},
                                                  {"HighestTier", "3"},
                                                  {"Crown", "0"}}));
    EXPECT_EQ(*reported[0].Find("Level"), "1");
}

TEST_F(RunControllerTest, SeveralLevelsAreBoughtAtTheSumOfTheirPricesInOnePayment) {
    // Run cost 10 + 5 x bought, permanent level 3: the ten levels from there cost 10 + 15 + ... + 55.
    SetMaxLevel(U::CriticalChance, 30);
    SetPermanentLevel(U::CriticalChance, 3);
    OpenBattle();
    std::vector<int> raised;
    auto hook = RunUpgradeElementUI::OnRunUpgradeElementUpgraded.Subscribe(
        [&](const WorkshopUpgradeData&, int level) { raised.push_back(level); });
    int cashChanges = 0;
    auto cash = RunController::CashChanged.Subscribe([&] { ++cashChanges; });
    struct Case {
        BuyAmount amount;
        double cash;
        int bought;
        double cashAfter;
    };
    // The cases build on one another. Ten levels are bought whole or not at all, so 324 buys none;
    // Max takes as many as the cash allows. After the first ten the next level costs 10 + 5 x 10 =
    // 60, and after three more 75.
    const Case cases[] = {
        {BuyAmount::Ten, 324, 0, 324},  // a cash short of 325
        {BuyAmount::Ten, 400, 10, 75},  // 325
        {BuyAmount::Max, 200, 3, 5},    // 60 + 65 + 70, and 75 more is out of reach
        {BuyAmount::Max, 74, 0, 74},    // not even the next level
        {BuyAmount::One, 75, 1, 0},
    };
    // Follows the level expected after each case, starting at the permanent one.
    int level = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.amount));
        Run->SetCash(c.cash);
        // Cleared after SetCash, so that a cash change raised by setting up the case is not taken
        // for the payment.
        raised.clear();
        cashChanges = 0;
        EXPECT_EQ(Run->BuyRunUpgradeLevels(Data(U::CriticalChance), c.amount), c.bought);
        EXPECT_EQ(RunLevel(U::CriticalChance), level + c.bought);
        EXPECT_DOUBLE_EQ(Run->Cash.ToDouble(), c.cashAfter);
        // However many levels are bought, the cash changes once; a refused purchase does not raise
        // the hook at all.
        EXPECT_EQ(cashChanges, c.bought > 0 ? 1 : 0) << "one payment";
        std::vector<int> each;
        for (int i = 1; i <= c.bought; ++i) each.push_back(level + i);
        EXPECT_EQ(raised, each) << "every new level is told in turn";
        level += c.bought;
    }
}

TEST_F(RunControllerTest, TenLevelsStopAtTheCapAndPayOnlyForThoseBought) {
    SetMaxLevel(U::CriticalChance, 8);
    SetPermanentLevel(U::CriticalChance, 3);
    OpenBattle();
    Run->SetCash(1000);
    BulkQuote quote = Run->QuoteRunUpgrade(Data(U::CriticalChance), BuyAmount::Ten);
    // The cap cuts the order to 8 - 3 = 5 levels, whereas too little cash would refuse all ten.
    // The quote prices just those five, 100 in all, and the purchase takes the same sum.
    EXPECT_EQ(quote.Levels, 5);
    EXPECT_DOUBLE_EQ(quote.Price.ToDouble(), 10 + 15 + 20 + 25 + 30);
    EXPECT_EQ(Run->BuyRunUpgradeLevels(Data(U::CriticalChance), BuyAmount::Ten), 5);
    EXPECT_EQ(RunLevel(U::CriticalChance), 8);
    EXPECT_DOUBLE_EQ(Run->Cash.ToDouble(), 900);
    // At the cap there is nothing left to sell: the result is 0 and the cash stays.
    EXPECT_EQ(Run->BuyRunUpgradeLevels(Data(U::CriticalChance), BuyAmount::Ten), 0);
    EXPECT_DOUBLE_EQ(Run->Cash.ToDouble(), 900);
}

TEST_F(RunControllerTest, UpgradeAtMaxLevelCannotBeBought) {
    SetPermanentLevel(U::CriticalChance, 5);
    OpenBattle();
    // Far more than any price here, so the maximum level is what refuses the purchase.
    Run->SetCash(1e9);
    EXPECT_FALSE(Run->BuyRunUpgrade(Data(U::CriticalChance)));
    EXPECT_EQ(RunLevel(U::CriticalChance), 5);
    EXPECT_DOUBLE_EQ(Run->Cash.ToDouble(), 1e9);
}

TEST_F(RunControllerTest, BuyableUpgradesListThePagesLinesBelowMaxLevelWithPrices) {
    SetPermanentLevel(U::CriticalChance, 5);  // maxed: left out
    SetPermanentLevel(U::RangeCharacterQuantity, 1);
    OpenBattle();
    // 15 lies between the prices: the lines at 10 are affordable and those at 40 and 100 are not,
    // yet these are listed too with their flag false.
    Run->SetCash(15);
    std::vector<RunController::UpgradeOffer> offers = Run->BuyableUpgrades();
    struct Expected {
        WorkshopUpgrade upgrade;
        WorkshopCategory category;
        double price;
        bool affordable;
    };
    // The order is part of the check: characters first, then attack, then utility.
    const std::vector<Expected> expected = {
        {U::RangeCharacterQuantity, WorkshopCategory::Characters, 40, false},
        {U::RangeCharacterSpawnRate, WorkshopCategory::Characters, 10, true},
        {U::RangeCharacterDamage, WorkshopCategory::Characters, 10, true},
        {U::RangeCharacterHealth, WorkshopCategory::Characters, 10, true},
        {U::CriticalFactor, WorkshopCategory::Attack, 100, false},
        {U::CashKillBonus, WorkshopCategory::Utility, 10, true},
        {U::CashPerWave, WorkshopCategory::Utility, 10, true},
        {U::InterestPerWave, WorkshopCategory::Utility, 10, true},
    };
    // The loop indexes both lists by the same number, so a difference in length has to end the
    // test here.
    ASSERT_EQ(offers.size(), expected.size());
    for (std::size_t i = 0; i < offers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(offers[i].Data->WorkshopUpgrade, expected[i].upgrade);
        EXPECT_EQ(offers[i].Category, expected[i].category);
        EXPECT_DOUBLE_EQ(offers[i].Price.ToDouble(), expected[i].price);
        EXPECT_EQ(offers[i].IsAffordable, expected[i].affordable);
    }
}

}  // namespace
}  // namespace ringfort
