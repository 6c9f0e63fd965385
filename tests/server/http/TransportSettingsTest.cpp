/*
 * Checks how ServerSettingsFile::Apply turns JSON text into the limits in ServerSettings.Http. One
 * test sets every limit it compares and reads it back; the parameterized one feeds a single bad
 * value at a time and expects a refusal whose error text names the key.
 */
#include <gtest/gtest.h>

#include "server/ServerSettingsFile.h"

namespace {

TEST(TransportSettings, EveryLimitIsReadFromTheConfigFile) {
    backend::ServerSettings settings;
    std::string error;
    ASSERT_TRUE(backend::ServerSettingsFile::Apply(
        R"({"httpThreads":12,"httpEventThreads":3,"keepAliveMaxCount":50,"maxConnections":900,
            "maxConnectionsPerAddress":20,"idleSeconds":1.5,"headerSeconds":4,"bodySeconds":6,
            "writeSeconds":7,"maxHeaderBytes":8192,"maxHeaderCount":40})",
        settings, error))
        << error;
    // The values in the JSON all differ, so a key stored in the wrong field makes at least one
    // comparison fail.
    const backend::HttpLimits& http = settings.Http;
    EXPECT_EQ(http.WorkerThreads, 12);
    EXPECT_EQ(http.EventThreads, 3);
    EXPECT_EQ(http.KeepAliveMaxCount, 50);
    EXPECT_EQ(http.MaxConnections, 900);
    EXPECT_EQ(http.MaxConnectionsPerAddress, 20);
    // The fraction matters: a field that held whole seconds could not give back 1.5.
    EXPECT_DOUBLE_EQ(http.IdleSeconds, 1.5);
    EXPECT_DOUBLE_EQ(http.HeaderSeconds, 4);
    EXPECT_DOUBLE_EQ(http.BodySeconds, 6);
    EXPECT_DOUBLE_EQ(http.WriteSeconds, 7);
    EXPECT_EQ(http.MaxHeaderBytes, 8192u);
    EXPECT_EQ(http.MaxHeaderCount, 40u);
}

// Json is the whole config text with one bad value, and Key is the text the error has to contain.
struct BadSetting {
    std::string Json;
    std::string Key;
};

class TransportSettingsRefused : public testing::TestWithParam<BadSetting> {};

TEST_P(TransportSettingsRefused, NameTheKey) {
    backend::ServerSettings settings;
    std::string error;
    EXPECT_FALSE(backend::ServerSettingsFile::Apply(GetParam().Json, settings, error));
    // The search is for a part of the message, so its wording may change as long as the key stays
    // in it.
    EXPECT_NE(error.find(GetParam().Key), std::string::npos) << error;
}

// A deadline of zero or less would drop every client at once.
INSTANTIATE_TEST_SUITE_P(TransportSettings, TransportSettingsRefused,
                         testing::Values(BadSetting{R"({"headerSeconds":0})", "headerSeconds"},
                                         BadSetting{R"({"idleSeconds":-1})", "idleSeconds"},
                                         BadSetting{R"({"bodySeconds":"long"})", "bodySeconds"},
                                         BadSetting{R"({"maxConnectionsPerAddress":-5})", "maxConnectionsPerAddress"},
                                         BadSetting{R"({"maxHeaderCount":1.5})", "maxHeaderCount"}));

}  // namespace
