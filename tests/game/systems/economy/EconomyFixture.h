/*
 * Sets up an economy controller over a small hand-made world that the economy tests share. SetUp
 * fills the registry with upgrades, research and cards, builds its lookup tables, fills three unit
 * records and then connects the controller to all of it. The controller works through pointers and
 * a callback, so a test changes a level, a tuning value or the wave and simply asks again. A
 * derived fixture that overrides SetUp has to call this one first.
 */
#pragma once

#include "engine/math/NumberFormat.h"
#include "game/systems/economy/EconomyController.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/profile/User.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ringfort;

// A small registry with round numbers, so expected values can be worked out by hand, and an
// economy reading it, a profile, a run level table and a wave the tests set.
class EconomyFixture : public testing::Test {
protected:
    // With the exponent at 1 the value at a level is base + growth * level: Linear(1, 0.5) gives 1
    // at level 0 and 2.5 at level 3.
    static PolynomialData Linear(float base, float growth) {
        PolynomialData data;
        data.Base = base;
        data.GrowthRate = growth;
        data.Exponent = 1.0f;
        return data;
    }

    void SetUp() override {
        // The number format is global, so it is fixed here for the text comparisons and put back
        // in TearDown for whatever test runs next.
        NumberFormat::SetCurrent(NumberFormat::Invariant());
        AddUpgrade(WorkshopUpgrade::RangeCharacterDamage, Linear(1, 0.5f));     // 1, 1.5, 2, ...
        AddUpgrade(WorkshopUpgrade::RangeCharacterHealth, Linear(1, 0.25f));    // 1, 1.25, 1.5, ...
        AddUpgrade(WorkshopUpgrade::RangeCharacterSpawnRate, Linear(1, 0.1f));  // 1, 1.1, 1.2, ...
        AddUpgrade(WorkshopUpgrade::RocketCharacterDamage, Linear(2, 1));
        AddUpgrade(WorkshopUpgrade::BaseHealth, Linear(1, 1));  // 1, 2, 3, ...
        AddUpgrade(WorkshopUpgrade::BaseHealthRegen, Linear(0, 2));
        AddUpgrade(WorkshopUpgrade::CriticalChance, Linear(0, 5));
        AddUpgrade(WorkshopUpgrade::CriticalFactor, Linear(1.5f, 0.5f));
        AddUpgrade(WorkshopUpgrade::AttackRange, Linear(1, 0.5f));
        AddUpgrade(WorkshopUpgrade::RicochetCount, Linear(1, 0.4f));
        AddUpgrade(WorkshopUpgrade::CashKillBonus, Linear(1, 1));
        AddUpgrade(WorkshopUpgrade::CashPerWave, Linear(10, 10));
        AddUpgrade(WorkshopUpgrade::CrownsKillBonus, Linear(1, 1));
        AddUpgrade(WorkshopUpgrade::CorwnsPerWave, Linear(2, 1));
        AddUpgrade(WorkshopUpgrade::InterestPerWave, Linear(0, 2));
        AddUpgrade(WorkshopUpgrade::FreeAttackUpgrade, Linear(0, 3));
        AddResearch(ResearchType::Damage, Linear(1, 0.5f), Linear(100, 50));
        AddResearch(ResearchType::CriticalChance, Linear(0, 1), Linear(100, 50));
        AddResearch(ResearchType::CashKillBonus, Linear(1, 1), Linear(100, 50));
        AddResearch(ResearchType::ResearchCrownDiscount, Linear(1, 1), Linear(100, 50));
        AddResearch(ResearchType::ResearchSpeed, Linear(1, 1), Linear(300, 100));
        AddCard(CardEnum::Power, Linear(1.5f, 0.5f));  // star s gives 1 + 0.5 s
        AddCard(CardEnum::BaseHealth, Linear(2, 1));
        AddCard(CardEnum::Cash, Linear(3, 0));
        AddCard(CardEnum::CriticalChance, Linear(10, 10));
        AddCard(CardEnum::FreeUpgrades, Linear(4, 0));
        std::string error;
        // Runs after the last record is added, so the tables cover them all. If it fails, the
        // assertion leaves SetUp and the test body is not run.
        ASSERT_TRUE(_resources.BuildLookupTables(error)) << error;

        // The unit records stay outside the registry; tests pass them straight to the economy's
        // calls.
        _ranger.UnitId = GameResources::UNIT_ID_RANGED;
        _ranger.BasePower = 10;
        _ranger.BaseHealth = 40;
        _ranger.BaseAttackSpeed = 2;
        _ranger.AttackDistance = 3;
        _ranger.ProjectileSpeed = 6;
        _ranger.MoveSpeed = 1.5f;
        _ranger.Mass = 2;
        _base.UnitId = GameResources::TOWER_UNIT_ID;
        _base.BaseHealth = 200;
        _enemy.UnitId = GameResources::UNIT_ID_BASIC_ENEMY;
        _enemy.DataType = UnitType::Enemy;
        _enemy.BaseHealth = 100;
        _enemy.BasePower = 100;
        _enemy.BaseAttackSpeed = 0.8f;
        _enemy.AttackDistance = 0.6f;
        _enemy.MoveSpeed = 0.5f;
        _enemy.Mass = 2;

        _user.SelectedCards = {"None"};
        // These are addresses of members, so later edits by a test take effect without another Set
        // call.
        _economy.SetGameResources(&_resources);
        _economy.SetUser(&_user);
        _economy.SetTuning(&_tuning);
        _economy.SetRunLevels(&_runLevels);
        // The wave is read through this callback at the time of each query, so assigning _wave is
        // enough to move to another wave.
        _economy.SetCurrentWaveSource([this] { return _wave; });
    }

    void TearDown() override { NumberFormat::SetCurrent(NumberFormat::Invariant()); }

    // Sets the value line only. Tests of upgrade costs fill in a record of their own.
    void AddUpgrade(WorkshopUpgrade upgrade, PolynomialData value) {
        WorkshopUpgradeData data;
        data.WorkshopUpgrade = upgrade;
        data.ValuePolynomialData = value;
        _resources.WorkshopUpgradeDatas.push_back(data);
    }
    // Value comes first and cost second. Both have the same type, so swapping them would compile
    // and give wrong expectations.
    void AddResearch(ResearchType type, PolynomialData value, PolynomialData cost) {
        ResearchData data;
        data.ResearchType = type;
        data.ValuePolynomialData = value;
        data.CostPolynomialData = cost;
        _resources.ResearchDatas.push_back(data);
    }
    void AddCard(CardEnum card, PolynomialData value) {
        CardData data;
        data.Card = card;
        data.ValuePolynomialData = value;
        _resources.CardDatas.push_back(data);
    }
    // Puts a card in a slot with enough copies for `stars` stars.
    void Equip(CardEnum card, int stars) {
        // Indexed by star count, so stars must lie between 0 and 7. Three stars store 8 copies; 0
        // and 1 both store none.
        static constexpr int COPIES_FOR_STARS[] = {0, 0, 3, 8, 16, 28, 48, 80};
        std::string name(EnumName(card));
        _user.CardCounts[name] = COPIES_FOR_STARS[stars];
        // Adds a slot and does not look for an existing one, so equipping the same card twice
        // would list it twice.
        _user.SelectedCards.push_back(name);
    }
    // Level tables are keyed by the enumerator's name as text. Setting a level again overwrites
    // the earlier one.
    void SetRunLevel(WorkshopUpgrade upgrade, int level) { _runLevels[std::string(EnumName(upgrade))] = level; }
    void SetResearchLevel(ResearchType type, int level) { _user.ResearchLevels[std::string(EnumName(type))] = level; }

    // Error as a share of the expected value, so one tolerance suits small and huge numbers. The
    // expected value must not be 0, since it is the divisor.
    static double Relative(const BigNumber& actual, double expected) {
        return std::fabs(actual.ToDouble() - expected) / std::fabs(expected);
    }

    GameResources _resources;
    ringfort::User _user;
    EnemyTuning _tuning;
    EconomyController::LevelTable _runLevels;
    int _wave = 1;
    // Declared after the registry, profile, tuning and run levels it points to, so it is destroyed
    // before them.
    EconomyController _economy;
    UnitData _ranger;
    UnitData _base;
    UnitData _enemy;
};
