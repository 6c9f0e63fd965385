/*
 * Talks to a running test server over HTTP for the endpoints around the game itself: time,
 * connectivity probe, remote tuning, event intake, health and metrics. The remaining tests load
 * server settings from text and files without sending requests. Events and Ops are parameterised
 * suites set up at the end of the file, while the others are plain tests. Each server test builds
 * its own TestBackend, so the event and request counts it checks are its own.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "server/ServerSettingsFile.h"
#include "server/storage/Storage.h"
#include "tests/server/TestBackend.h"
#include "SourceDir.h"

using nlohmann::json;

class Events : public BackendSuite {};
class Ops : public BackendSuite {};

TEST(TimeEndpoint, AnswersThePublicServicesShapeInUtc) {
    TestBackend backend;
    backend.Clock().SetMillis(1798624800000 + 3723456);  // 2026-12-30 11:02:03.456 UTC
    auto res = backend.Client()->Get("/api/Time/current/zone?timeZone=UTC");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    json body = json::parse(res->body);
    // The whole object is compared, so an extra, missing or renamed member fails too. The values
    // keep their own shapes: dateTime has no zone suffix, time stops at minutes and date puts the
    // month first.
    EXPECT_EQ(body, (json{{"year", 2026},
                          {"month", 12},
                          {"day", 30},
                          {"hour", 11},
                          {"minute", 2},
                          {"seconds", 3},
                          {"milliSeconds", 456},
                          {"dateTime", "2026-12-30T11:02:03.456"},
                          {"date", "12/30/2026"},
                          {"time", "11:02"},
                          {"timeZone", "UTC"},
                          {"dayOfWeek", "Wednesday"},
                          {"dstActive", false}}));
}

TEST(TimeEndpoint, OtherZonesAreRefused) {
    TestBackend backend;
    // A real zone other than UTC, no zone at all, and UTC in lower case: the name is matched
    // exactly.
    for (const char* path : {"/api/Time/current/zone?timeZone=Europe/Amsterdam", "/api/Time/current/zone",
                             "/api/Time/current/zone?timeZone=utc"}) {
        auto res = backend.Client()->Get(path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400) << path;
    }
}

TEST(Probe, Answers204WithAnEmptyBody) {
    TestBackend backend;
    auto res = backend.Client()->Get("/generate_204");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 204);
    EXPECT_TRUE(res->body.empty());
}

TEST(RemoteConfig, ServesTheFiveKeysAsText) {
    TestBackend backend([](backend::ServerSettings& s) {
        // One value of each JSON kind, to show how it turns into text: a number is printed, a
        // string stays as it is, an object becomes JSON text, null becomes empty and false becomes
        // 0. A key outside the five is dropped.
        s.RemoteTuning = {
            {"EnemyHealthGrowth", 1.2},
            {"EnemyDamageGrowth", "1.05"},
            {"EnemyHealthDifficulty", {{"WaveDifficulty", json::array({{{"SW", 10}, {"S", 5}, {"M", 1.5}}})}}},
            {"EnemyDamageDifficulty", nullptr},
            {"IsTutorialEnabled", false},
            {"SomethingElse", 3}};
    });
    auto res = backend.Client()->Get("/v1/remote-config");
    ASSERT_TRUE(res);
    json entries = json::parse(res->body)["entries"];
    EXPECT_EQ(entries["EnemyHealthGrowth"], "1.2");
    EXPECT_EQ(entries["EnemyDamageGrowth"], "1.05");
    // The value is a string holding JSON, so it has to be parsed a second time.
    EXPECT_EQ(json::parse(entries["EnemyHealthDifficulty"].get<std::string>())["WaveDifficulty"][0]["SW"], 10);
    EXPECT_EQ(entries["EnemyDamageDifficulty"], "");
    EXPECT_EQ(entries["IsTutorialEnabled"], "0");
    EXPECT_FALSE(entries.contains("SomethingElse"));
}

TEST(RemoteConfig, ShippedTuningFileHoldsTheGamesDefaults) {
    backend::ServerSettings settings;
    std::string error;
    ASSERT_TRUE(backend::ServerSettingsFile::LoadTuningFile(
        std::string(RINGFORT_SOURCE_DIR) + "/data/remote_tuning.json", settings, error))
        << error;
    EXPECT_DOUBLE_EQ(settings.RemoteTuning["EnemyHealthGrowth"].get<double>(), 1.13);
    EXPECT_DOUBLE_EQ(settings.RemoteTuning["EnemyDamageGrowth"].get<double>(), 1.07);
    // Null in the shipped file reaches the client as an empty string, as the test above shows for
    // a null value.
    EXPECT_TRUE(settings.RemoteTuning["EnemyHealthDifficulty"].is_null());
    EXPECT_TRUE(settings.RemoteTuning["EnemyDamageDifficulty"].is_null());
    EXPECT_EQ(settings.RemoteTuning["IsTutorialEnabled"], true);
}

TEST_P(Events, BatchesAreStoredAndBadBatchesRefused) {
    TestBackend backend;
    // The install key lets a client send events without a sign-in token.
    httplib::Headers install{{"X-Install-Key", backend.InstallKey()}};
    int status = 0;
    json answer = backend.PostJson(
        "/v1/events", {{"events", json::array({{{"name", "Run"}, {"params", {{"wave", 3}}}}, {{"name", "Crown"}}})}},
        &status, install);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(answer["accepted"], 2);
    // A batch may also be a bare array, and an event may give its name under "event" instead of
    // "name". This one brings the total to 2 + 1 = 3.
    backend.PostJson("/v1/events", json::array({{{"event", "Ad"}}}), &status, install);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(backend.Server().GetStorage()->CountEvents().Value, 3);

    // No events member, events that is not an array, an element that is not an object, and an
    // element without a name.
    const json bad[] = {json::object(), json{{"events", "x"}}, json{{"events", json::array({1})}},
                        json{{"events", json::array({{{"params", 1}}})}}};
    for (const auto& body : bad) {
        backend.PostJson("/v1/events", body, &status, install);
        EXPECT_EQ(status, 400) << body.dump();
    }
    // The event itself is valid, so the refusal comes from the token.
    auto res = backend.Client()->Post("/v1/events", {{"Authorization", "Bearer forged"}}, R"([{"name":"x"}])",
                                      "application/json");
    EXPECT_EQ(res->status, 401);
    // Still 3: none of the refused requests left an event behind.
    EXPECT_EQ(backend.Server().GetStorage()->CountEvents().Value, 3);
}

TEST_P(Ops, HealthAndMetrics) {
    TestBackend backend;
    auto health = backend.Client()->Get("/healthz");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    backend.Client()->Get("/generate_204");
    // Sent without a password so that it fails and raises the error counter for its route.
    backend.PostJson("/v1/accounts:signInWithPassword", {{"email", "x"}});
    auto metrics = backend.Client()->Get("/metrics");
    ASSERT_TRUE(metrics);
    const std::string& text = metrics->body;
    // The closing newline is part of the search, so a count of 10 or more cannot pass for 1.
    EXPECT_NE(text.find("ringfort_http_requests_total{route=\"generate_204\",code=\"2xx\"} 1\n"), std::string::npos);
    EXPECT_NE(text.find("ringfort_http_errors_total{route=\"accounts:signInWithPassword\"} 1\n"), std::string::npos);
    EXPECT_NE(text.find("ringfort_http_request_duration_seconds_count{route=\"generate_204\"} 1\n"), std::string::npos);
    // Histogram buckets are cumulative, so the +Inf bucket has to equal the request count.
    EXPECT_NE(text.find("ringfort_http_request_duration_seconds_bucket{route=\"generate_204\",le=\"+Inf\"} 1\n"),
              std::string::npos);
}

TEST(Settings, ConfigFileMembersAreApplied) {
    backend::ServerSettings settings;
    std::string error;
    ASSERT_TRUE(backend::ServerSettingsFile::Apply(
        R"({"listen":"0.0.0.0:9000","db":"postgresql://db/ringfort","hashPrefix":"ABCDEFG","httpThreads":256})",
        settings, error))
        << error;
    // The single listen text is split at the colon into host and port.
    EXPECT_EQ(settings.ListenHost, "0.0.0.0");
    EXPECT_EQ(settings.Port, 9000);
    EXPECT_EQ(settings.Database, "postgresql://db/ringfort");
    EXPECT_EQ(settings.HashPrefix, "ABCDEFG");
    EXPECT_EQ(settings.Http.WorkerThreads, 256);
    EXPECT_FALSE(backend::ServerSettingsFile::Apply(R"({"httpThreads":"many"})", settings, error));
    // The message has to name the member at fault, so that whoever edits the file can find it.
    EXPECT_NE(error.find("httpThreads"), std::string::npos);
}

TEST(Settings, StartRefusesAWrongLengthHashPrefix) {
    TestDirectory dir;
    backend::BackendServer server;
    backend::ServerSettings settings;
    settings.Port = 0;
    settings.Database = "sqlite:" + dir.File("db");
    settings.SigningKeyFile = dir.File("key");
    // Five characters, where exactly seven are required.
    settings.HashPrefix = "short";
    EXPECT_EQ(server.Start(settings), -1);
    EXPECT_NE(server.LastError().find("7 characters"), std::string::npos);
}

TEST(Settings, HashPrefixComesFromTheGamesBuildSettings) {
    TestDirectory dir;
    {
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before they are loaded.
        std::ofstream(dir.File("build_settings.json")) << R"({"HashPrefix":"Ab3dEf9","TimeServiceHost":""})";
        std::ofstream(dir.File("broken.json")) << R"({"HashPrefix":7})";
    }
    backend::ServerSettings settings;
    std::string error;
    ASSERT_TRUE(backend::ServerSettingsFile::LoadBuildSettings(dir.File("build_settings.json"), settings, error))
        << error;
    EXPECT_EQ(settings.HashPrefix, "Ab3dEf9");
    EXPECT_FALSE(backend::ServerSettingsFile::LoadBuildSettings(dir.File("broken.json"), settings, error));
    EXPECT_NE(error.find("broken.json"), std::string::npos);
    // A fresh object, so the length checked below cannot come from the prefix loaded earlier.
    backend::ServerSettings shipped;
    ASSERT_TRUE(backend::ServerSettingsFile::LoadBuildSettings(
        std::string(RINGFORT_SOURCE_DIR) + "/data/build_settings.json", shipped, error));
    EXPECT_EQ(shipped.HashPrefix.size(), 7u);
}

// Parameterised tests run through an instantiation like this one; a new TEST_P suite needs its own
// line here.
INSTANTIATE_BACKEND_SUITE(Events);
INSTANTIATE_BACKEND_SUITE(Ops);
