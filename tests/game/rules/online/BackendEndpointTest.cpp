/*
 * Checks which texts are accepted as a backend base address, and how the configuration controller
 * settles its time-outs and its two hosts. The endpoint tests work on local objects, but the host
 * tests change the process-wide endpoint and build settings, so they share a fixture that sets a
 * known backend first and cleans up afterwards. In those tests the settings are written first and
 * the controller is then asked for its hosts.
 */
#include "game/rules/online/BackendEndpoint.h"
#include "game/systems/online/ConfigController.h"
#include "services/BuildSettings.h"

#include <gtest/gtest.h>

#include <string>

using namespace ringfort;

namespace {

TEST(BackendEndpoint, TakesAbsoluteHttpUrlsWithoutTheirTrailingSlashes) {
    struct Case {
        const char* Given;
        const char* Kept;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8787", "http://127.0.0.1:8787"},
        {"http://127.0.0.1:8787/", "http://127.0.0.1:8787"},
        {"https://api.example.com/ringfort//", "https://api.example.com/ringfort"},
        {"", ""},
    };
    for (const Case& c : cases) {
        // A new endpoint for each case, so an address left from the case before cannot make this
        // one pass.
        BackendEndpoint endpoint;
        EXPECT_TRUE(endpoint.SetBaseUrl(c.Given)) << c.Given;
        EXPECT_EQ(endpoint.BaseUrl(), c.Kept);
        EXPECT_EQ(endpoint.IsOffline(), std::string(c.Kept).empty());
    }
}

TEST(BackendEndpoint, RefusesTextThatCannotBeABaseAndKeepsTheOldOne) {
    // In turn: no scheme, a scheme other than http or https, a query, a fragment, no host, a space
    // in the host, and a user name before the host.
    for (const char* given : {"127.0.0.1:8787", "ftp://example.com", "http://example.com/?a=1",
                              "http://example.com/#top", "http://", "http://exa mple.com", "http://user@example.com"}) {
        BackendEndpoint endpoint;
        // Starts from an accepted address, so a refusal that cleared or half replaced the value
        // would show up.
        ASSERT_TRUE(endpoint.SetBaseUrl("http://127.0.0.1:1"));
        EXPECT_FALSE(endpoint.SetBaseUrl(given)) << given;
        EXPECT_EQ(endpoint.BaseUrl(), "http://127.0.0.1:1");
    }
}

TEST(ConfigController, TimeOutsAreTenSecondsUnlessGivenAndAtLeastOne) {
    ConfigController defaults;
    EXPECT_EQ(defaults.Timeout(), 10);
    EXPECT_EQ(defaults.ConnectionTimeout(), 10);
    // Two different numbers, so swapped arguments would be noticed.
    ConfigController given(3, 4);
    EXPECT_EQ(given.Timeout(), 3);
    EXPECT_EQ(given.ConnectionTimeout(), 4);
    // Zero and negative values are raised to 1; they do not fall back to the default of ten.
    ConfigController tooShort(0, -2);
    EXPECT_EQ(tooShort.Timeout(), 1);
    EXPECT_EQ(tooShort.ConnectionTimeout(), 1);
    EXPECT_TRUE(defaults.RemoteConfigDefaultsDictionary.empty());
    EXPECT_TRUE(defaults.RemoteConfigTypesDictionary.empty());
}

// The hosts come from, in order: what was set on the controller, the build setting, the backend.
class ConfigControllerHosts : public ::testing::Test {
protected:
    void SetUp() override {
        savedBackend = BackendEndpoint::Main().BaseUrl();
        ASSERT_TRUE(BackendEndpoint::Main().SetBaseUrl("http://127.0.0.1:8787"));
    }
    void TearDown() override {
        // The backend goes back to its earlier address, while the two settings are left empty,
        // which counts as no override. An earlier offline state is restored too, because an empty
        // address is accepted.
        BackendEndpoint::Main().SetBaseUrl(savedBackend);
        BuildSettings::Main().Set(ConfigController::TIME_SERVICE_HOST_SETTING, "");
        BuildSettings::Main().Set(ConfigController::CONNECTIVITY_PROBE_HOST_SETTING, "");
    }
    std::string savedBackend;
};

TEST_F(ConfigControllerHosts, BothHostsDefaultToTheBackend) {
    // Emptied here because the fixture clears the settings only after a test, and a value already
    // present would win over the backend.
    BuildSettings::Main().Set(ConfigController::TIME_SERVICE_HOST_SETTING, "");
    BuildSettings::Main().Set(ConfigController::CONNECTIVITY_PROBE_HOST_SETTING, "");
    ConfigController config;
    EXPECT_EQ(config.TimeServiceHost(), "http://127.0.0.1:8787");
    EXPECT_EQ(config.ConnectivityProbeHost(), "http://127.0.0.1:8787");
    BackendEndpoint::Main().SetOffline();
    EXPECT_EQ(config.TimeServiceHost(), "") << "read at each request, not when created";
}

TEST_F(ConfigControllerHosts, ABuildSettingOverridesTheBackendAndASetHostOverridesBoth) {
    BuildSettings::Main().Set(ConfigController::TIME_SERVICE_HOST_SETTING, "https://time.example.com/");
    BuildSettings::Main().Set(ConfigController::CONNECTIVITY_PROBE_HOST_SETTING, "http://probe.example.com");
    ConfigController config;
    EXPECT_EQ(config.TimeServiceHost(), "https://time.example.com");
    EXPECT_EQ(config.ConnectivityProbeHost(), "http://probe.example.com");
    config.SetTimeServiceHost("http://127.0.0.1:9000/");
    // An empty host set on the controller still beats the filled build setting, whereas an empty
    // build setting is passed over.
    config.SetConnectivityProbeHost("");
    EXPECT_EQ(config.TimeServiceHost(), "http://127.0.0.1:9000");
    EXPECT_EQ(config.ConnectivityProbeHost(), "") << "an explicitly empty host means offline";
}

}  // namespace
