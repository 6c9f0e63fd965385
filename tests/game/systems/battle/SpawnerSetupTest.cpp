/*
 * Checks how the spawner fills the player's side when a battle opens, and how counts and run
 * record follow what happens until the base falls. Opening quantities come from the profile's
 * workshop levels, or for a resumed run from the unit counts and base health in the run's model.
 * Levels, and the handlers that fill in the model, therefore have to be in place before
 * OpenBattle. After that the field changes through in-run upgrades and deaths, and Spawners()
 * tells for each unlocked type how many units it may have and how many stand.
 */
#include "BattleSceneFixture.h"

#include "game/systems/battle/CharacterGrid.h"
#include "game/systems/battle/CharacterView.h"
#include "game/screens/run/RunUpgradeElementUI.h"

#include <cmath>

using namespace ringfort;

namespace ringfort::testing {
namespace {

using SpawnerSetupTest = BattleSceneFixture;

TEST_F(SpawnerSetupTest, NewProfileFieldsOneRangedUnitOnly) {
    // An empty map of levels is what makes the profile a new one; the single ranged unit does not
    // depend on any level.
    Profile.WorkshopUpgradeDataLevels.clear();
    OpenBattle();
    ASSERT_EQ(Spawner->HomeCharacters.size(), 2u);
    // The base comes first in HomeCharacters. Other tests rely on this order when they take entry
    // 1 as a unit or leave the base out of the reversed list.
    EXPECT_EQ(Spawner->HomeCharacters[0], static_cast<Character*>(Spawner->BaseCharacter()));
    EXPECT_EQ(CountUnits(GameResources::UNIT_ID_RANGED), 1);
    EXPECT_EQ(Spawner->Spawners().size(), 1u);
    const SpawnerData& ranged = Spawner->Spawners().at(GameResources::UNIT_ID_RANGED);
    EXPECT_EQ(ranged.MaxCount, 1);
    EXPECT_EQ(ranged.CurrentCount, 1);
}

TEST_F(SpawnerSetupTest, UnlockedTypeFieldsItsRoundedQuantity) {
    Profile.WorkshopUpgradeDataLevels["RocketCharacterSpawnRate"] = 3;
    Profile.WorkshopUpgradeDataLevels["RocketCharacterQuantity"] = 2;
    OpenBattle();
    // 1 + 1.25 * 2 = 3.5 rounds to 4.
    EXPECT_EQ(CountUnits(GameResources::UNIT_ID_ROCKET), 4);
    EXPECT_EQ(CountUnits(GameResources::UNIT_ID_RANGED), 0);
    // A type that is not unlocked has no entry at all, rather than an entry with a count of 0.
    EXPECT_EQ(Spawner->Spawners().count(GameResources::UNIT_ID_BOMBER), 0u);
}

TEST_F(SpawnerSetupTest, UnitsStartWithinOneUnitOfTheBase) {
    Profile.WorkshopUpgradeDataLevels["RangeCharacterQuantity"] = 12;
    OpenBattle();
    ASSERT_EQ(CountUnits(GameResources::UNIT_ID_RANGED), 12);
    for (Character* c : Spawner->HomeCharacters) {
        // The base is in this list too, so it is held to the same distance from the origin. The
        // small margin allows for float rounding at exactly 1.
        EXPECT_LE(CharacterGrid::Distance({}, c->Position()), 1.0f + 1e-5f);
        EXPECT_TRUE(c->IsHome);
    }
}

TEST_F(SpawnerSetupTest, ResumedRunFieldsTheSavedCountsAndBaseHealth) {
    // Level 0 is enough to give the rocket type a spawner. Without one its saved count would be
    // skipped, as the laser's is in ResumedRunSkipsTypesWithoutASpawner.
    Profile.WorkshopUpgradeDataLevels["RocketCharacterSpawnRate"] = 0;
    Profile.WorkshopUpgradeDataLevels["RocketCharacterQuantity"] = 0;
    RunController::IsRunNeedsToLoad = true;
    // The run economy restores its record at Loading; the spawner reads it at Loaded.
    Subscription restore = GameController::StateChanged.Subscribe([this](GameState state) {
        // Subscribed before OpenBattle builds the battle, so the model is filled in before the
        // spawner reads it in the same state change.
        if (state != GameState::Loaded) return;
        RunModel& model = Run->GetRunModel();
        model.UnitCounts = {
            {GameResources::UNIT_ID_RANGED, 4}, {GameResources::UNIT_ID_ROCKET, 2}, {GameResources::TOWER_UNIT_ID, 1}};
        model.BaseHP = 321;
    });
    OpenBattle();
    EXPECT_EQ(CountUnits(GameResources::UNIT_ID_RANGED), 4);
    EXPECT_EQ(CountUnits(GameResources::UNIT_ID_ROCKET), 2);
    EXPECT_EQ(CountUnits(GameResources::TOWER_UNIT_ID), 1);
    EXPECT_EQ(Spawner->BaseCharacter()->Health, BigNumber(321));
    // The saved health replaces the current health only; the maximum stays at 1000, so the base
    // comes back damaged.
    EXPECT_EQ(Spawner->BaseCharacter()->MaxHealth, BigNumber(1000));
    // The limit follows the saved count as well, so units gained during the run are not above it
    // after a resume.
    EXPECT_EQ(Spawner->Spawners().at(GameResources::UNIT_ID_RANGED).MaxCount, 4);
    EXPECT_EQ(Spawner->Spawners().at(GameResources::UNIT_ID_ROCKET).CurrentCount, 2);
}

TEST_F(SpawnerSetupTest, RunRecordFollowsTheBaseHealth) {
    OpenBattle();
    BaseCharacter& base = *Spawner->BaseCharacter();
    base.TakeDamage(nullptr, &base, 250, false, 0.0f);
    // The record takes over the base's health as frames run, so one has to pass before it shows
    // 1000 - 250 = 750.
    Frames(1);
    EXPECT_EQ(Run->GetRunModel().BaseHP, base.Health);
    EXPECT_EQ(Run->GetRunModel().BaseHP, BigNumber(750));
}

TEST_F(SpawnerSetupTest, ResumedRunSkipsTypesWithoutASpawner) {
    RunController::IsRunNeedsToLoad = true;
    Subscription restore = GameController::StateChanged.Subscribe([this](GameState state) {
        if (state == GameState::Loaded) Run->GetRunModel().UnitCounts = {{GameResources::UNIT_ID_LASER, 3}};
    });
    OpenBattle();
    EXPECT_EQ(CountUnits(GameResources::UNIT_ID_LASER), 0);
    // Just the base: the laser has no spawner, and the saved counts name no other type.
    EXPECT_EQ(Spawner->HomeCharacters.size(), 1u);
}

TEST_F(SpawnerSetupTest, InRunQuantityUpgradeAddsOneUnitOfAnUnlockedTypeOnly) {
    Profile.WorkshopUpgradeDataLevels["RangeCharacterQuantity"] = 2;
    OpenBattle();
    // The event carries the upgraded entry and its new level. Going from level 2 to 3 raises the
    // type's limit and puts the extra unit on the field at once.
    RunUpgradeElementUI::OnRunUpgradeElementUpgraded.Raise(*Resources.GetWorkshopUpgradeData("RangeCharacterQuantity"),
                                                           3);
    EXPECT_EQ(CountUnits(GameResources::UNIT_ID_RANGED), 3);
    EXPECT_EQ(Spawner->Spawners().at(GameResources::UNIT_ID_RANGED).MaxCount, 3);
    // Neither of the next two upgrades may add a unit: the laser type is not unlocked, and
    // DamagePerMeter is not a quantity. The base and three ranged units make the 4 expected below.
    RunUpgradeElementUI::OnRunUpgradeElementUpgraded.Raise(*Resources.GetWorkshopUpgradeData("LaserCharacterQuantity"),
                                                           1);
    RunUpgradeElementUI::OnRunUpgradeElementUpgraded.Raise(*Resources.GetWorkshopUpgradeData("DamagePerMeter"), 1);
    EXPECT_EQ(Spawner->HomeCharacters.size(), 4u);
}

TEST_F(SpawnerSetupTest, FallenUnitIsNotRefielded) {
    Profile.WorkshopUpgradeDataLevels["RangeCharacterQuantity"] = 2;
    OpenBattle();
    // Entry 0 is the base, so this is the first ranged unit.
    Character* unit = Spawner->HomeCharacters[1];
    unit->TakeDamage(nullptr, unit, unit->Health, false, 0.0f);
    // Leaves the spawner ten frames in which it could replace the unit. The count has to drop to 1
    // and stay there although the type may have 2.
    Frames(10);
    EXPECT_EQ(CountUnits(GameResources::UNIT_ID_RANGED), 1);
    EXPECT_EQ(Spawner->Spawners().at(GameResources::UNIT_ID_RANGED).CurrentCount, 1);
}

TEST_F(SpawnerSetupTest, BaseDeathKillsUnitsInReverseOrderThenCompletesTheRunOnce) {
    Profile.WorkshopUpgradeDataLevels["RangeCharacterQuantity"] = 3;
    OpenBattle();
    // Copied before the damage, because the list is empty once the run is over. In reverse order
    // the base comes last, and rend() - 1 leaves it out.
    std::vector<Character*> expected(Spawner->HomeCharacters.rbegin(), Spawner->HomeCharacters.rend() - 1);
    std::vector<Character*> deaths;
    // Gets one entry each time RunCompleted is raised, holding the number of deaths heard by then.
    // A single 3 therefore proves both that the run completed once and that all three units had
    // died first.
    std::vector<std::size_t> completedAfter;
    Subscription died = Character::CharacterDied.Subscribe([&](Character& c) { deaths.push_back(&c); });
    Subscription completed = SpawnController::RunCompleted.Subscribe([&] { completedAfter.push_back(deaths.size()); });
    BaseCharacter& base = *Spawner->BaseCharacter();
    base.TakeDamage(nullptr, &base, BigNumber(5000), false, 0.0f);
    // The spawner hears of the base's death first and ends the run inside it, so this listener
    // records the units' deaths before the base's.
    ASSERT_EQ(deaths.size(), 4u);
    EXPECT_EQ(std::vector<Character*>(deaths.begin(), deaths.end() - 1), expected);
    EXPECT_EQ(deaths.back(), &base);
    EXPECT_EQ(completedAfter, (std::vector<std::size_t>{3u}));
    EXPECT_EQ(Game->CurrentState(), GameState::EndGame);
    EXPECT_TRUE(Spawner->HomeCharacters.empty());
}

TEST_F(SpawnerSetupTest, DeadCharacterReturnsToThePoolAfterItsDelay) {
    OpenBattle();
    EnemyCharacter& enemy = Enemy({3, 0});
    enemy.TakeDamage(nullptr, &enemy, enemy.Health, false, 0.0f);
    // Death hides the sprite at once, while the character's node stays active until the delay is
    // over.
    EXPECT_TRUE(enemy.GetNode().ActiveInHierarchy());
    EXPECT_FALSE(enemy.SpriteView->GetNode().ActiveInHierarchy());
    // One second in frames, rounded up, with two to spare so that the return to the pool cannot
    // fall just after the last one.
    Frames(static_cast<int>(std::ceil(1.0f / FRAME)) + 2);
    EXPECT_FALSE(enemy.GetNode().ActiveInHierarchy());
}

}  // namespace
}  // namespace ringfort::testing
