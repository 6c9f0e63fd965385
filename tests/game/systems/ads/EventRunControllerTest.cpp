/*
 * Checks what the end of a run pays when it was played as an event and when it was not. The
 * profile carries the event type of the current run; the controller reads it, pays gems up to the
 * level reached, raises the best level, announces the payout and clears the type. That clearing is
 * what keeps the same run from paying twice.
 */
#include "game/systems/ads/EventRunController.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "game/rules/profile/User.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/profile/UserController.h"

#include <gtest/gtest.h>

#include <vector>

namespace ringfort {
namespace {

class EventRunControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventData dungeon;
        dungeon.EventType = EventTypeEnum::Dungeon;
        dungeon.MaxLevel = 10;
        // The event has to be in the list before the lookup tables are built from it.
        _resources.EventDatas.push_back(dungeon);
        std::string error;
        ASSERT_TRUE(_resources.BuildLookupTables(error)) << error;
        Node* node = _engine.Scenes().PersistentScene().CreateNode("Registry");
        _users = node->CreateChild("UserController")->AddComponent<UserController>();
        _controller = node->CreateChild("EventRun")->AddComponent<EventRunController>();
        _controller->SetSources(_users, &_resources);
        _paid = EventRunController::EventRewardsPaid.Subscribe([this](const EventPayout& p) { _payouts.push_back(p); });
        User& user = *_users->GetUser();
        user.Gem = 0;
        // One entry for the one event of this fixture, at level 0, so that a run is paid from its
        // first row.
        user.HighestEventDungeonLevels = {0};
    }
    User& Profile() { return *_users->GetUser(); }

    Engine _engine{1};
    GameResources _resources;
    UserController* _users = nullptr;
    EventRunController* _controller = nullptr;
    std::vector<EventPayout> _payouts;
    Subscription _paid;
};

TEST_F(EventRunControllerTest, AnEventRunPaysItsRowsOnceAndThenCountsAsOrdinary) {
    Profile().EventRunType = static_cast<int>(EventTypeEnum::Dungeon);
    // Reaching level 4 from a best of 0 pays the rows 1 to 4, which is 1 + 2 + 3 + 4 = 10 gems.
    _controller->OnRunEnded(4);
    EXPECT_EQ(Profile().Gem, 1 + 2 + 3 + 4);
    EXPECT_EQ(Profile().HighestEventDungeonLevels, std::vector<int>{4});
    // -1 stands for no event, so the next run end counts as ordinary.
    EXPECT_EQ(Profile().EventRunType, -1);
    ASSERT_EQ(_payouts.size(), 1u);
    EXPECT_EQ(_payouts[0].Crowns, 100);
    // The same run ending again (or any ordinary run) pays nothing more.
    _controller->OnRunEnded(4);
    EXPECT_EQ(Profile().Gem, 10);
    EXPECT_EQ(_payouts.size(), 1u);
}

TEST_F(EventRunControllerTest, AnOrdinaryRunLeavesTheEventsAlone) {
    // The event type was not set, so even a high level must leave the gems, the best level and the
    // payouts untouched.
    _controller->OnRunEnded(30);
    EXPECT_EQ(Profile().Gem, 0);
    EXPECT_EQ(Profile().HighestEventDungeonLevels, std::vector<int>{0});
    EXPECT_TRUE(_payouts.empty());
}

}  // namespace
}  // namespace ringfort
