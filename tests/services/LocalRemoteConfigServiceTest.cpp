/*
 * Checks the remote config service that reads its values from a local file and plays the part of a
 * remote delivery. Values become visible only once a delivery has happened, either by calling
 * Deliver or, after Start, when the configured delay has passed on the engine clock. The fixture
 * supplies the file's folder, an engine advanced in steps of a tenth of a second, and a count of
 * handler calls.
 */
#include "services/LocalRemoteConfigService.h"
#include "tests/engine/io/TempFolder.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

using namespace ringfort;

namespace {

class LocalRemoteConfigServiceTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder / "remote_tuning.json"; }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest step, so a product such as 13.999 still gives 14 ticks
        // and not 13.
        for (int step = 0; step < static_cast<int>(seconds * 10 + 0.5); ++step) engine.Tick(0.1f);
    }

    TempFolder folder;
    Engine engine{1};
    int deliveries = 0;
};

}  // namespace

TEST_F(LocalRemoteConfigServiceTest, HandsOutFileValuesAsTheServiceTexts) {
    folder.Put("remote_tuning.json", R"({"Text": "1.07", "Number": 1.13, "Whole": 3, "On": true, "Off": false,
                                        "Unset": null, "Curve": {"WaveDifficulty": []}})");
    // With no delay given, the values come in only through the explicit Deliver below.
    LocalRemoteConfigService service(File(), std::nullopt);
    ASSERT_TRUE(service.Deliver());
    // Booleans turn into 1 and 0, and a null acts like a missing key, so both Unset and Absent
    // give the fallback.
    const std::pair<const char*, const char*> cases[] = {
        {"Text", "1.07"},
        {"Number", "1.13"},
        {"Whole", "3"},
        {"On", "1"},
        {"Off", "0"},
        {"Unset", "fallback"},
        {"Curve", R"({"WaveDifficulty":[]})"},
        {"Absent", "fallback"},
    };
    for (const auto& [key, text] : cases) EXPECT_EQ(service.GetValue(key, "fallback"), text) << key;
}

TEST_F(LocalRemoteConfigServiceTest, DeliversOnceAfterTheDelayOnTheEngineClock) {
    folder.Put("remote_tuning.json", R"({"A": "1"})");
    LocalRemoteConfigService service(File(), 1.5);
    service.SetUpdatedHandler([&] { ++deliveries; });
    EXPECT_FALSE(service.IsInitialized());
    service.Start();
    // Start completes the initialization at once, although the values are still 1.5 seconds away.
    EXPECT_TRUE(service.IsInitialized());
    Run(1.4);
    EXPECT_EQ(deliveries, 0);
    // Until the delivery even a key present in the file gives the fallback.
    EXPECT_EQ(service.GetValue("A", "none"), "none");
    // Brings the clock from 1.4 to 1.6 seconds, past the delay of 1.5.
    Run(0.2);
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(service.GetValue("A", "none"), "1");
    // A repeated Start must not schedule another delivery; five more seconds would be ample for
    // one to show.
    service.Start();
    Run(5);
    EXPECT_EQ(deliveries, 1);
}

TEST_F(LocalRemoteConfigServiceTest, WithoutADelayOnlyAnExplicitDeliveryComes) {
    folder.Put("remote_tuning.json", R"({"A": "1"})");
    LocalRemoteConfigService service(File(), std::nullopt);
    service.SetUpdatedHandler([&] { ++deliveries; });
    service.Start();
    Run(60);
    EXPECT_EQ(deliveries, 0);
    service.Deliver();
    EXPECT_EQ(deliveries, 1);
}

TEST_F(LocalRemoteConfigServiceTest, AHandlerSetAfterADeliveryHearsOfItAtOnce) {
    folder.Put("remote_tuning.json", R"({"A": "1"})");
    LocalRemoteConfigService service(File(), std::nullopt);
    service.Deliver();
    // The handler is called from within SetUpdatedHandler, as no tick runs before the check.
    service.SetUpdatedHandler([&] { ++deliveries; });
    EXPECT_EQ(deliveries, 1);
}

TEST_F(LocalRemoteConfigServiceTest, AnUnreadableFileKeepsTheValuesButIsStillAnnounced) {
    folder.Put("remote_tuning.json", R"({"A": "1"})");
    LocalRemoteConfigService service(File(), std::nullopt);
    service.SetUpdatedHandler([&] { ++deliveries; });
    ASSERT_TRUE(service.Deliver());
    // The first text is cut-off JSON, the second is valid JSON but not an object; both make
    // Deliver return false.
    for (const char* broken : {"{\"A\": ", "[1, 2]"}) {
        folder.Put("remote_tuning.json", broken);
        EXPECT_FALSE(service.Deliver()) << broken;
        EXPECT_EQ(service.GetValue("A", "none"), "1") << broken;
    }
    // One good delivery and two failed ones: the handler runs even when the file could not be
    // used.
    EXPECT_EQ(deliveries, 3);
}

TEST_F(LocalRemoteConfigServiceTest, ADestroyedServiceDeliversNothingLater) {
    folder.Put("remote_tuning.json", R"({"A": "1"})");
    {
        LocalRemoteConfigService service(File(), 1.0);
        service.SetUpdatedHandler([&] { ++deliveries; });
        service.Start();
    }
    // The engine outlives the service and runs past the one-second delay, so a delivery still
    // pending at destruction would show up here.
    Run(2);
    EXPECT_EQ(deliveries, 0);
}
