/*
 * Checks the names, keys, values and parameter order of the upgrade and unit events. The fixture
 * fills the profile first; each send call then combines its own arguments with tiers and crowns
 * read from that profile, and the recording sender keeps the result for an exact comparison.
 * Neither Init nor a tick is needed before sending.
 */
#include "game/systems/analytics/ByteBrewController.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "game/systems/profile/UserController.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/game/systems/profile/RecordingSender.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ringfort {
namespace {

using Parameters = std::vector<std::pair<std::string, std::string>>;

// The upgrade and unit events, whose common values all come from the profile.
class ByteBrewUpgradeEventsTest : public ::testing::Test {
protected:
    ByteBrewUpgradeEventsTest() {
        users.SetSavePath(folder / "profile.save");
        users.InitUser();
        // The user is changed only after InitUser has run. The four values all differ, so a
        // parameter filled from the wrong field shows up in the comparison.
        User& user = *users.GetUser();
        user.CurrentTier = 2;
        user.HighestTier = 4;
        user.TotalCrownEarned = BigNumber(90000);
        users.SetCrown(BigNumber(1234));
        controller = engine.Scenes().PersistentScene().CreateNode("ByteBrew")->AddComponent<ByteBrewController>();
        // There is no remote service because these tests never call Init and so never poll for
        // tuning values.
        controller->SetServices(&users, nullptr, &sender);
    }

    TempFolder folder;
    UserController users;
    RecordingSender sender;
    Engine engine{1};  // torn down before what its components use
    ByteBrewController* controller = nullptr;
};

// The key holding the upgrade's name repeats the event's own name. Unlike the Level and Run
// events, Crown comes from the profile here, and the total earned is not sent.
TEST_F(ByteBrewUpgradeEventsTest, WorkshopAndRunUpgradesNameTheUpgradeUnderTheirOwnKey) {
    controller->SendWorkshopUpgradeEvent("CriticalChance", 7);
    controller->SendRunWorkshopUpgradeEvent("AttackSpeed", 3);
    ASSERT_EQ(sender.Events.size(), 2u);
    EXPECT_EQ(sender.Events[0].Service, "ByteBrew");
    EXPECT_EQ(sender.Events[0].Name, "WorkshopUpgrade");
    EXPECT_EQ(sender.Events[0].Parameters, (Parameters{{"WorkshopUpgrade", "CriticalChance"},
                                                       {"Level", "7"},
                                                       {"CurrentTier", "2"},
                                                       {"HighestTier", "4"},
                                                       {"Crown", "1234"}}));
    EXPECT_EQ(sender.Events[1].Name, "RunWorkshopUpgrade");
    EXPECT_EQ(sender.Events[1].Parameters, (Parameters{{"RunWorkshopUpgrade", "AttackSpeed"},
                                                       {"Level", "3"},
                                                       {"CurrentTier", "2"},
                                                       {"HighestTier", "4"},
                                                       {"Crown", "1234"}}));
}

// The name passes through unchanged, 2 becomes Count and 57 becomes HighestWave. Crown (1234, the
// current balance) and TotalCrownEarned (90000) are separate profile values and both are sent.
TEST_F(ByteBrewUpgradeEventsTest, CharacterObtainedCarriesTheCountTheWaveAndTheCrownsEarned) {
    controller->SendCharacterObtainedEvent("RocketCharacterQuantity", 2, 57);
    ASSERT_EQ(sender.Events.size(), 1u);
    EXPECT_EQ(sender.Events[0].Name, "CharacterObtained");
    EXPECT_EQ(sender.Events[0].Parameters, (Parameters{{"CharacterName", "RocketCharacterQuantity"},
                                                       {"Count", "2"},
                                                       {"HighestWave", "57"},
                                                       {"CurrentTier", "2"},
                                                       {"HighestTier", "4"},
                                                       {"Crown", "1234"},
                                                       {"TotalCrownEarned", "90000"}}));
}

}  // namespace
}  // namespace ringfort
