/*
 * Checks that tuning values served by the real backend end up in the tuning controller's fields,
 * and that its defaults stay when no backend can be reached. Each test gives the controller a
 * remote configuration service, calls Init() and then runs frames until the controller announces
 * an update or the frame limit is reached.
 */
#include "game/systems/analytics/ByteBrewController.h"
#include "services/AnalyticsSender.h"
#include "services/BackendRemoteConfigService.h"
#include "tests/game/systems/online/OnlineFixture.h"

#include <gtest/gtest.h>

using namespace ringfort;
using namespace ringfort::testing;

namespace {

// Takes the sender's place so that the controller's analytics events go nowhere.
class DiscardingSender : public AnalyticsSender {
public:
    void Send(const AnalyticsEvent&) override {}
};

// Runs frames (letting the worker finish after each) until the tuning controller has announced
// a delivery, for at most a few seconds of the virtual clock.
int RunUntilUpdated(Engine& engine) {
    int updates = 0;
    auto subscription = ByteBrewController::RemoteConfigsUpdated.Subscribe([&updates] { ++updates; });
    // 200 frames of 0.05 s make 10 s of virtual time. The loop stops after the frame with the
    // first announcement, but a second one in that same frame would still be counted.
    for (int frame = 0; frame < 200 && updates == 0; ++frame) {
        engine.Tick(0.05f);
        // A request sent in this frame has its answer before the next one, so the number of frames
        // needed does not depend on how fast the network is.
        WorkerPool::Main().WaitIdle();
    }
    return updates;
}

TEST(RemoteTuningFromBackend, TheTuningControllerReceivesTheServersValues) {
    LoopbackBackend backend(std::int64_t(WEDNESDAY_10AM) * 1000,
                            {{"EnemyHealthGrowth", 1.21},
                             {"EnemyDamageGrowth", "1.05"},
                             {"IsTutorialEnabled", false},
                             {"EnemyHealthDifficulty", {{"WaveDifficulty", {{{"SW", 10}, {"S", 5}, {"M", 2.5}}}}}}});
    // The services outlive the engine, whose controllers let go of them when destroyed.
    BackendRemoteConfigService service(backend.BaseUrl());
    DiscardingSender sender;
    Engine engine;
    Node* node = engine.Scenes().PersistentScene().CreateNode("Tuning");
    auto* tuning = node->AddComponent<ByteBrewController>();
    tuning->SetServices(nullptr, &service, &sender);
    tuning->Init();

    EXPECT_EQ(RunUntilUpdated(engine), 1);
    EXPECT_FLOAT_EQ(tuning->EnemyHealthGrowth, 1.21f);
    // Served as the text "1.05", yet read as a number just like the 1.21 above.
    EXPECT_FLOAT_EQ(tuning->EnemyDamageGrowth, 1.05f);
    EXPECT_FALSE(tuning->IsTutorialEnabled);
    ASSERT_TRUE(tuning->EnemyHealthDifficulty.has_value());
    ASSERT_EQ(tuning->EnemyHealthDifficulty->WaveDifficulty.size(), 1u);
    EXPECT_EQ(tuning->EnemyHealthDifficulty->WaveDifficulty[0].SW, 10);
    EXPECT_EQ(tuning->EnemyHealthDifficulty->WaveDifficulty[0].S, 5);
    EXPECT_FLOAT_EQ(tuning->EnemyHealthDifficulty->WaveDifficulty[0].M, 2.5f);
    // The server was given no value of this name, so the optional stays empty.
    EXPECT_FALSE(tuning->EnemyDamageDifficulty.has_value());
}

TEST(RemoteTuningFromBackend, AnUnreachableBackendLeavesTheDefaultsAndAnnouncesNothing) {
    BackendRemoteConfigService service(DeadBaseUrl());
    DiscardingSender sender;
    Engine engine;
    Node* node = engine.Scenes().PersistentScene().CreateNode("Tuning");
    auto* tuning = node->AddComponent<ByteBrewController>();
    tuning->SetServices(nullptr, &service, &sender);
    tuning->Init();

    EXPECT_EQ(RunUntilUpdated(engine), 0);
    // The service counts as initialized even though nothing answered, so this state does not tell
    // whether values arrived.
    EXPECT_TRUE(service.IsInitialized());
    // The other test serves 1.21 and false, values that differ from these defaults, so a delivery
    // can be told from none.
    EXPECT_FLOAT_EQ(tuning->EnemyHealthGrowth, 1.13f);
    EXPECT_TRUE(tuning->IsTutorialEnabled);
}

}  // namespace
