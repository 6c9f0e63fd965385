/*
 * Runs a first start against the real data folder, so a change to the shipped groups or their
 * order shows up here.
 */
#include "game/rules/loading/GameDataLoader.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/profile/UserController.h"
#include "tests/engine/io/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "SourceDir.h"

using namespace ringfort;

// A new player with the shipped game data owns the first unit's group and the three "000" groups.
TEST(StartingProfile, TheShippedDataUnlocksTheStartingGroupsInWorkshopOrder) {
    // Declared before the controller, which is given a pointer to it.
    GameResources resources;
    std::string error;
    ASSERT_TRUE(GameDataLoader::Load(std::filesystem::path(RINGFORT_SOURCE_DIR) / "data", resources, error)) << error;
    TempFolder folder;
    UserController controller;
    controller.SetSavePath(folder / "profile.save");
    controller.SetGameResources(&resources);
    controller.InitUser();

    const User& user = *controller.GetUser();
    // Compared as a list, so the order counts too.
    EXPECT_EQ(user.UnlockedWorkshopUpgradeGroups,
              (std::vector<std::string>{"Ranger", "Marksmanship", "Fortification", "Plunder"}));
    // The whole map is compared: the twelve upgrades of the four groups must be present at level
    // 0, and an extra one fails the test as much as a missing one.
    std::map<std::string, int> expected;
    for (const char* upgrade : {"RangeCharacterQuantity", "RangeCharacterSpawnRate", "RangeCharacterDamage",
                                "RangeCharacterHealth", "CriticalChance", "CriticalFactor", "AttackRange",
                                "ProjectileSpeed", "BaseHealth", "BaseHealthRegen", "CashKillBonus", "CashPerWave"})
        expected[upgrade] = 0;
    EXPECT_EQ(user.WorkshopUpgradeDataLevels, expected);
}
