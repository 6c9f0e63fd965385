/*
 * Checks how ByteBrewController takes tuning values from a remote service and how it builds its
 * Level and Run events. The fixture puts a controller on a node of the persistent scene and
 * connects it to a profile, a recording sender and a fake service. Tests tick the engine until the
 * controller has set its handler on the service, deliver a set of texts, and read the controller's
 * fields back. A delivery made before that point reaches no handler, so the order is Init, ticks,
 * delivery. The derived fixture swaps the fake for LocalRemoteConfigService reading a JSON file,
 * and counts the announcements the controller raises.
 */
#include "game/systems/analytics/ByteBrewController.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "game/systems/profile/UserController.h"
#include "services/LocalRemoteConfigService.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/game/systems/profile/RecordingSender.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include "SourceDir.h"

using namespace ringfort;

namespace {

// A tuning service whose readiness and deliveries the test decides.
class FakeRemoteConfig : public RemoteConfigService {
public:
    void Start() override { ++Starts; }
    // Stays false until a test sets Ready, which keeps the controller polling for as long as the
    // test wants.
    bool IsInitialized() const override { return Ready; }
    void SetUpdatedHandler(std::function<void()> handler) override { Handler = std::move(handler); }
    std::string GetValue(std::string_view key, std::string_view fallback) const override {
        auto found = Values.find(std::string(key));
        return found == Values.end() ? std::string(fallback) : found->second;
    }
    // Replaces the whole set instead of merging, so a key missing from this delivery yields the
    // caller's fallback even if an earlier delivery had it. The values are stored before the
    // handler runs because the handler reads them back through GetValue. With no handler set, they
    // are only stored.
    void Deliver(std::map<std::string, std::string> values) {
        Values = std::move(values);
        if (Handler) Handler();
    }

    std::map<std::string, std::string> Values;
    std::function<void()> Handler;
    bool Ready = false;
    int Starts = 0;
};

using Parameters = std::vector<std::pair<std::string, std::string>>;

class ByteBrewControllerTest : public ::testing::Test {
protected:
    // Connects the services but leaves Init to each test, which can then decide what the service
    // looks like when polling begins.
    ByteBrewControllerTest() {
        users.SetSavePath(folder / "profile.save");
        users.InitUser();
        controller = engine.Scenes().PersistentScene().CreateNode("ByteBrew")->AddComponent<ByteBrewController>();
        controller->SetServices(&users, &remote, &sender);
    }
    void Run(double seconds) {
        // Rounds to the nearest whole number of 0.05 s ticks: 0.55 s gives about 11.5, cut to 11
        // ticks. Without the added half, a product just below a whole number would lose a tick.
        for (int step = 0; step < static_cast<int>(seconds * 20 + 0.5); ++step) engine.Tick(0.05f);
    }
    // Init, with the service ready, run until the controller listens.
    void InitListening() {
        // Ready is set before Init so that the first look at the flag already succeeds and six
        // ticks are enough.
        remote.Ready = true;
        controller->Init();
        Run(0.3);
        // The assertion returns from this helper only; the calling test carries on after a failure
        // here.
        ASSERT_TRUE(remote.Handler) << "the controller never started listening";
    }

    TempFolder folder;
    UserController users;
    RecordingSender sender;
    FakeRemoteConfig remote;
    // Filled only by UseLocal. Members are destroyed in reverse order, so its place above the
    // engine keeps the service alive while the controller is torn down and takes its handler off
    // it.
    std::unique_ptr<LocalRemoteConfigService> local;
    Engine engine{1};  // torn down before what its components use
    // Owned by its node, so it must not be used once that node has been destroyed.
    ByteBrewController* controller = nullptr;
};

// Makes a curve with a single milestone whose start wave serves as a marker: reading SW back tells
// whether a delivery kept this curve or replaced it.
WaveDifficultyDTO Curve(int startWave) {
    WaveDifficultyDTO curve;
    curve.WaveDifficulty.push_back({startWave, 1, 1.0f});
    return curve;
}

// One delivery and the complete controller state expected after it, including the fields the
// delivery must leave alone.
struct TuningCase {
    const char* what;
    std::map<std::string, std::string> values;
    float damageGrowth;
    float healthGrowth;
    bool tutorial;
    int damageCurveStart;  // SW of the first milestone, -1 for an empty curve
    int healthCurveStart;
};

// A valid curve starting at wave 30, which cannot be confused with the preset curves starting at 1
// and 2.
constexpr const char* CURVE_30 = R"({"WaveDifficulty": [{"SW": 30, "S": 2, "M": 1.5}]})";

}  // namespace

// The controller is built without a node, services or Init, so the values come from its own
// construction. The growths 1.07 and 1.13 are also what a delivery without those keys produces in
// the cases below.
TEST_F(ByteBrewControllerTest, StartsWithTheInCodeDefaults) {
    ByteBrewController fresh;
    EXPECT_FLOAT_EQ(fresh.EnemyHealthGrowth, 1.13f);
    EXPECT_FLOAT_EQ(fresh.EnemyDamageGrowth, 1.07f);
    EXPECT_FALSE(fresh.EnemyHealthDifficulty.has_value());
    EXPECT_FALSE(fresh.EnemyDamageDifficulty.has_value());
    EXPECT_TRUE(fresh.IsTutorialEnabled);
    EXPECT_FALSE(fresh.IsCustomResearchDurationEnabled);
    EXPECT_EQ(fresh.CustomResearchDuration, 2);
}

// The order is damage growth, health growth, tutorial switch, damage curve, health curve. Each
// value is stored as soon as it is accepted, and the first refusal leaves the later ones
// untouched: with damage "1.5" and health "", the result is 1.5, 6 and tutorial off. A missing key
// is no refusal: growths and switch take their default texts, while a missing curve keeps the
// curve already there.
TEST_F(ByteBrewControllerTest, ReadsTheRemoteValuesInOrderAndStopsAtTheFirstBadOne) {
    // Every case starts from the same non-default state: 5, 6, tutorial off, curves at 1 and 2.
    const TuningCase cases[] = {
        {"all five",
         {{"EnemyDamageGrowth", "1.2"},
          {"EnemyHealthGrowth", "1.3"},
          {"IsTutorialEnabled", "1"},
          {"EnemyDamageDifficulty", CURVE_30},
          {"EnemyHealthDifficulty", CURVE_30}},
         1.2f,
         1.3f,
         true,
         30,
         30},
        {"nothing delivered: the default texts", {}, 1.07f, 1.13f, true, 1, 2},
        {"a switch that is not \"1\"", {{"IsTutorialEnabled", "true"}}, 1.07f, 1.13f, false, 1, 2},
        {"an empty curve replaces the old one",
         {{"EnemyHealthDifficulty", R"({"WaveDifficulty": []})"}},
         1.07f,
         1.13f,
         true,
         1,
         -1},
        {"a bad damage growth stops everything",
         {{"EnemyDamageGrowth", "fast"},
          {"EnemyHealthGrowth", "1.3"},
          {"IsTutorialEnabled", "1"},
          {"EnemyHealthDifficulty", CURVE_30}},
         5.0f,
         6.0f,
         false,
         1,
         2},
        {"a comma is not the decimal point", {{"EnemyDamageGrowth", "1,2"}}, 5.0f, 6.0f, false, 1, 2},
        {"trailing text is not a number", {{"EnemyDamageGrowth", "1.2x"}}, 5.0f, 6.0f, false, 1, 2},
        {"a bad health growth keeps the damage growth",
         {{"EnemyDamageGrowth", "1.5"}, {"EnemyHealthGrowth", ""}, {"IsTutorialEnabled", "1"}},
         1.5f,
         6.0f,
         false,
         1,
         2},
        {"a bad damage curve stops before the health curve",
         {{"EnemyDamageDifficulty", "{not json"}, {"EnemyHealthDifficulty", CURVE_30}},
         1.07f,
         1.13f,
         true,
         1,
         2},
        {"a bad health curve keeps the damage curve",
         {{"EnemyDamageDifficulty", CURVE_30}, {"EnemyHealthDifficulty", "[]"}},
         1.07f,
         1.13f,
         true,
         30,
         2},
        {"growth in the exponent form", {{"EnemyDamageGrowth", " 1.1e0 "}}, 1.1f, 1.13f, true, 1, 2},
        {"an infinite growth is refused", {{"EnemyDamageGrowth", "inf"}}, 5.0f, 6.0f, false, 1, 2},
        {"a growth beyond float range is refused", {{"EnemyDamageGrowth", "1e39"}}, 5.0f, 6.0f, false, 1, 2},
        {"a growth that is not a number is refused", {{"EnemyDamageGrowth", "nan"}}, 5.0f, 6.0f, false, 1, 2},
        {"a negative growth is refused",
         {{"EnemyDamageGrowth", "1.2"}, {"EnemyHealthGrowth", "-1.13"}},
         1.2f,
         6.0f,
         false,
         1,
         2},
        {"a zero growth is refused", {{"EnemyDamageGrowth", "0"}}, 5.0f, 6.0f, false, 1, 2},
        {"a health curve that would divide by a negative step is refused",
         {{"EnemyHealthDifficulty", R"({"WaveDifficulty": [{"SW": -2147483647, "S": -1, "M": 5}]})"}},
         1.07f,
         1.13f,
         true,
         1,
         2},
    };
    InitListening();
    // A text can parse and still be refused. 1e39 is a valid number but lies above the float
    // maximum of about 3.4e38, and the last curve is well-formed JSON with a step S of -1. Spaces
    // around a number and the exponent form are accepted.
    for (const TuningCase& c : cases) {
        // The controller keeps its values between deliveries, so every case has to restore them.
        // 5, 6 and off differ from the defaults 1.07, 1.13 and on, which separates "left alone"
        // from "set to the default".
        controller->EnemyDamageGrowth = 5.0f;
        controller->EnemyHealthGrowth = 6.0f;
        controller->IsTutorialEnabled = false;
        controller->EnemyDamageDifficulty = Curve(1);
        controller->EnemyHealthDifficulty = Curve(2);
        remote.Deliver(c.values);
        EXPECT_FLOAT_EQ(controller->EnemyDamageGrowth, c.damageGrowth) << c.what;
        EXPECT_FLOAT_EQ(controller->EnemyHealthGrowth, c.healthGrowth) << c.what;
        EXPECT_EQ(controller->IsTutorialEnabled, c.tutorial) << c.what;
        // Reads the optional without a check, which relies on both curves being filled above and
        // on no delivery clearing them. -1 marks a curve that was replaced by an empty one, as
        // opposed to one that was kept.
        auto start = [](const std::optional<WaveDifficultyDTO>& curve) {
            return curve->WaveDifficulty.empty() ? -1 : curve->WaveDifficulty[0].SW;
        };
        EXPECT_EQ(start(controller->EnemyDamageDifficulty), c.damageCurveStart) << c.what;
        EXPECT_EQ(start(controller->EnemyHealthDifficulty), c.healthCurveStart) << c.what;
    }
}

// The announcement also follows a refused delivery: "broken" leaves the growth at 1.5 and is still
// announced, hence 1.5 twice. Reading the field inside the callback is what shows that values are
// stored before the event is raised.
TEST_F(ByteBrewControllerTest, AnnouncesEveryDeliveryAfterTheValuesAreSet) {
    InitListening();
    std::vector<float> seen;
    // The event belongs to the class and not to one controller. The subscription is declared after
    // the vector its callback fills, so it is destroyed first.
    Subscription subscription =
        ByteBrewController::RemoteConfigsUpdated.Subscribe([&] { seen.push_back(controller->EnemyDamageGrowth); });
    remote.Deliver({{"EnemyDamageGrowth", "1.5"}});
    remote.Deliver({{"EnemyDamageGrowth", "broken"}});
    remote.Deliver({{"EnemyDamageGrowth", "1.25"}});
    // Exact comparison works because 1.5 and 1.25 have exact float values; a growth such as 1.1
    // would need a tolerance.
    EXPECT_EQ(seen, (std::vector<float>{1.5f, 1.5f, 1.25f}));
}

// A second Init must not start the service again. Calling Init is not enough for IsInitialized,
// which stays false through 100 ticks until the service reports that it is ready.
TEST_F(ByteBrewControllerTest, ListensOnlyOnceTheServiceIsReady) {
    controller->Init();
    controller->Init();
    EXPECT_EQ(remote.Starts, 1) << "started once";
    Run(5);
    EXPECT_FALSE(remote.Handler) << "not ready: still polling";
    EXPECT_FALSE(controller->IsInitialized());
    remote.Ready = true;
    Run(0.55);  // at most two poll intervals: the flag is read before each wait
    ASSERT_TRUE(remote.Handler);
    EXPECT_TRUE(controller->IsInitialized());
    remote.Deliver({{"EnemyHealthGrowth", "1.4"}});
    EXPECT_FLOAT_EQ(controller->EnemyHealthGrowth, 1.4f);
}

// A handler left in the service would call into a destroyed controller, so it has to be gone after
// the tick that follows Destroy. From there on the test looks only at the service, since the
// controller pointer is dead.
TEST_F(ByteBrewControllerTest, ADestroyedControllerStopsListening) {
    InitListening();
    controller->GetNode().Destroy();
    engine.Tick(0.05f);
    EXPECT_FALSE(remote.Handler);
}

// The two events translate the same number differently: 2 is "Failed" for a level but "Started"
// for a run. An unknown number such as 7 becomes "Started" in both.
struct StatusCase {
    int status;
    const char* levelText;
    const char* runText;
};

TEST_F(ByteBrewControllerTest, LevelAndRunEventsCarryTheirStatusTexts) {
    const StatusCase cases[] = {
        {0, "Started", "Started"}, {1, "Completed", "Completed"}, {2, "Failed", "Started"}, {7, "Started", "Started"}};
    for (const StatusCase& c : cases) {
        // Clearing keeps the Level event at index 0 and the Run event at index 1 in every round.
        sender.Events.clear();
        controller->SendLevelEvent(4, c.status, BigNumber(1));
        controller->SendRunEvent(1, 4, c.status, BigNumber(1), 3);
        ASSERT_EQ(sender.Events.size(), 2u);
        // The key spelling differs between the events, "status" for Level and "Status" for Run,
        // and each lookup has to match it exactly.
        EXPECT_EQ(*sender.Events[0].Find("status"), c.levelText) << c.status;
        EXPECT_EQ(*sender.Events[1].Find("Status"), c.runText) << c.status;
    }
}

// Parameters are compared as an ordered list, so moving one fails the test just as a wrong value
// does.
TEST_F(ByteBrewControllerTest, LevelAndRunEventsTakeTiersAndTotalFromTheProfileAndCrownFromTheCaller) {
    User& user = *users.GetUser();
    user.CurrentTier = 3;
    user.HighestTier = 5;
    user.TotalCrownEarned = BigNumber(987654);
    // A decoy: the profile's 111 crowns must appear in neither event, because Crown comes from the
    // argument, 2500 in the Level event.
    users.SetCrown(BigNumber(111));
    controller->SendLevelEvent(12, 1, BigNumber(2500));
    controller->SendRunEvent(7, 40, 0, BigNumber::FromParts(1.5, 20), 64);
    ASSERT_EQ(sender.Events.size(), 2u);
    EXPECT_EQ(sender.Events[0].Service, "ByteBrew");
    EXPECT_EQ(sender.Events[0].Name, "Level");
    EXPECT_EQ(sender.Events[0].Parameters, (Parameters{{"LevelID", "12"},
                                                       {"status", "Completed"},
                                                       {"CurrentTier", "3"},
                                                       {"HighestTier", "5"},
                                                       {"Crown", "2500"},
                                                       {"TotalCrownEarned", "987654"}}));
    EXPECT_EQ(sender.Events[1].Name, "Run");
    EXPECT_EQ(sender.Events[1].Parameters, (Parameters{{"RunCount", "7"},
                                                       {"Wave", "40"},
                                                       {"Status", "Started"},
                                                       {"Crown", "1.5e+20"},
                                                       {"HighestWave", "64"},
                                                       {"CurrentTier", "3"},
                                                       {"HighestTier", "5"},
                                                       {"TotalCrownEarned", "987654"}}));
}

// Whole values print without a decimal point and very large ones in exponent form, so 1.25 with
// exponent 30 becomes "1.25e+30". The largest int keeps all its ten digits.
TEST(ByteBrewEventText, BigNumbersGoThroughADouble) {
    const std::pair<BigNumber, const char*> cases[] = {
        {BigNumber(0), "0"},
        {BigNumber(1234), "1234"},
        {BigNumber(0.5), "0.5"},
        {BigNumber(-42), "-42"},
        {BigNumber::FromParts(1.25, 30), "1.25e+30"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(ByteBrewController::ToText(value), text) << text;
    EXPECT_EQ(ByteBrewController::ToText(2147483647), "2147483647");
}

// --- with the local file service: the start-up wait ends when the values arrive ---

class LocalTuningTest : public ByteBrewControllerTest {
protected:
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // service reads it.
    void WriteTuning(const std::string& text) { std::ofstream(folder / "remote_tuning.json") << text; }
    int Updates() const { return updates; }
    // Call it before Init, so that the controller polls this service and not the fake. The delay
    // is the time in seconds until the values arrive; without one, the test has to call Deliver
    // itself.
    LocalRemoteConfigService& UseLocal(std::filesystem::path file, std::optional<double> delay) {
        local = std::make_unique<LocalRemoteConfigService>(std::move(file), delay);
        controller->SetServices(&users, local.get(), &sender);
        return *local;
    }
    // Called before Init in these tests, so that even the earliest announcement is counted.
    void Listen() {
        subscription = ByteBrewController::RemoteConfigsUpdated.Subscribe([this] { ++updates; });
    }

    int updates = 0;
    Subscription subscription;
};

// Stops at 1.9 s and then at 2.1 s, on either side of the 2 s delay, which leaves room for
// rounding in the summed ticks.
TEST_F(LocalTuningTest, ValuesArriveAtTheChosenMoment) {
    // The file holds a number, a boolean and a nested object, while the controller reads texts
    // through GetValue, so this also covers the service's conversion.
    WriteTuning(R"({"EnemyHealthGrowth": 1.2, "IsTutorialEnabled": false,
                    "EnemyDamageDifficulty": {"WaveDifficulty": [{"SW": 20, "S": 5, "M": 3}]}})");
    UseLocal(folder / "remote_tuning.json", 2.0);
    Listen();
    controller->Init();
    Run(1.9);
    EXPECT_EQ(Updates(), 0);
    Run(0.2);
    EXPECT_EQ(Updates(), 1);
    EXPECT_FLOAT_EQ(controller->EnemyHealthGrowth, 1.2f);
    EXPECT_FALSE(controller->IsTutorialEnabled);
    // Guards the dereference in the next check.
    ASSERT_TRUE(controller->EnemyDamageDifficulty.has_value());
    EXPECT_EQ(controller->EnemyDamageDifficulty->WaveDifficulty[0].SW, 20);
    Run(10);
    EXPECT_EQ(Updates(), 1) << "one file read, one delivery";
}

// Even after 30 s the file's 1.5 has not replaced 1.13. The controller is still listening, so a
// delivery made by hand at that point takes effect at once.
TEST_F(LocalTuningTest, AServiceThatNeverDeliversLeavesTheDefaults) {
    WriteTuning(R"({"EnemyHealthGrowth": 1.5})");
    LocalRemoteConfigService& service = UseLocal(folder / "remote_tuning.json", std::nullopt);
    Listen();
    controller->Init();
    Run(30);
    EXPECT_EQ(Updates(), 0);
    EXPECT_FLOAT_EQ(controller->EnemyHealthGrowth, 1.13f);
    service.Deliver();
    EXPECT_EQ(Updates(), 1);
    EXPECT_FLOAT_EQ(controller->EnemyHealthGrowth, 1.5f);
}

// With no delay the values can be there before the handler is set. They must still be applied, and
// announced exactly once.
TEST_F(LocalTuningTest, ValuesDeliveredBeforeTheControllerListensAreNotMissed) {
    WriteTuning(R"({"EnemyDamageGrowth": 1.01})");
    UseLocal(folder / "remote_tuning.json", 0.0);
    Listen();
    controller->Init();
    Run(1);
    EXPECT_EQ(Updates(), 1);
    EXPECT_FLOAT_EQ(controller->EnemyDamageGrowth, 1.01f);
}

// Ties the data file in the source tree to the field initialisers: a default changed in one place
// must be changed in the other.
TEST_F(LocalTuningTest, TheShippedTuningFileHoldsTheInCodeDefaults) {
    LocalRemoteConfigService& service =
        UseLocal(std::filesystem::path(RINGFORT_SOURCE_DIR) / "data" / ByteBrewController::REMOTE_TUNING_FILE_NAME,
                 std::nullopt);
    Listen();
    controller->Init();
    // Gives the controller time to set its handler before the delivery by hand.
    Run(0.3);
    ASSERT_TRUE(service.Deliver());
    EXPECT_EQ(Updates(), 1);
    const ByteBrewController defaults;
    EXPECT_FLOAT_EQ(controller->EnemyHealthGrowth, defaults.EnemyHealthGrowth);
    EXPECT_FLOAT_EQ(controller->EnemyDamageGrowth, defaults.EnemyDamageGrowth);
    EXPECT_EQ(controller->IsTutorialEnabled, defaults.IsTutorialEnabled);
    // Compares presence only. A fresh controller has no curves, so the file must not supply any.
    EXPECT_EQ(controller->EnemyHealthDifficulty.has_value(), defaults.EnemyHealthDifficulty.has_value());
    EXPECT_EQ(controller->EnemyDamageDifficulty.has_value(), defaults.EnemyDamageDifficulty.has_value());
}
