/*
 * Runs the backend remote config service against a scripted loopback server and checks what
 * reaches the game. A test scripts the answer, starts the service and calls Settle, which lets the
 * worker finish and then runs one frame; the update handler fires in that frame and bumps the
 * fixture's delivery count. The tests cover conversion of values to text, refused answers, an
 * unreachable or offline backend, repeated starts, late handlers and a service destroyed before
 * its answer lands.
 */
#include "services/BackendRemoteConfigService.h"
#include "tests/services/LoopbackHttpServer.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace ringfort;
using ringfort::testing::LoopbackHttpServer;

namespace {

class BackendRemoteConfigServiceTest : public ::testing::Test {
protected:
    // Lets the worker finish the fetch, then runs the frame that delivers it.
    void Settle() {
        // The order matters: a frame run before the worker is idle could find no answer queued,
        // and the test would then see no delivery.
        WorkerPool::Main().WaitIdle();
        engine.Tick(0.02f);
    }
    // A service on the test server whose deliveries are counted.
    std::unique_ptr<BackendRemoteConfigService> StartService() {
        // The base URL ends in a slash here, yet the first test expects the path
        // /v1/remote-config, so joining the two must not double the slash.
        auto service = std::make_unique<BackendRemoteConfigService>(server.BaseUrl() + "/");
        service->SetUpdatedHandler([this] { ++deliveries; });
        service->Start();
        return service;
    }

    Engine engine;
    LoopbackHttpServer server;
    int deliveries = 0;
};

TEST_F(BackendRemoteConfigServiceTest, DeliversTheEntriesOnTheMainThreadAfterTheFetch) {
    server.AnswerWith(200, R"({"entries":{"EnemyHealthGrowth":"1.2","IsTutorialEnabled":"0"},"state":"UPDATE"})");
    auto service = StartService();
    // Holds even when the worker has already finished, because no frame has run since Start.
    EXPECT_FALSE(service->IsInitialized());
    EXPECT_EQ(deliveries, 0);
    Settle();
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(service->GetValue("EnemyHealthGrowth", "1.13"), "1.2");
    EXPECT_EQ(service->GetValue("IsTutorialEnabled", "1"), "0");
    // This key is not in the answer, so the caller's own default comes back.
    EXPECT_EQ(service->GetValue("EnemyDamageGrowth", "1.07"), "1.07");
    ASSERT_EQ(server.Paths().size(), 1u);
    EXPECT_EQ(server.Paths()[0], "/v1/remote-config");
}

TEST_F(BackendRemoteConfigServiceTest, EntriesThatAreNotTextBecomeTheTextsTheGameParses) {
    // Booleans become 1 and 0, numbers and objects their JSON text, and a null counts as absent,
    // so GetValue returns the fallback for it.
    server.AnswerWith(200, R"({"entries":{"On":true,"Off":false,"Number":1.5,)"
                           R"("Curve":{"WaveDifficulty":[]},"Missing":null}})");
    auto service = StartService();
    Settle();
    EXPECT_EQ(service->GetValue("On", ""), "1");
    EXPECT_EQ(service->GetValue("Off", ""), "0");
    EXPECT_EQ(service->GetValue("Number", ""), "1.5");
    EXPECT_EQ(service->GetValue("Curve", ""), R"({"WaveDifficulty":[]})");
    EXPECT_EQ(service->GetValue("Missing", "fallback"), "fallback");
}

TEST_F(BackendRemoteConfigServiceTest, AnUnusableAnswerDeliversNothingAndKeepsTheValuesInForce) {
    struct Case {
        const char* Name;
        int Status;
        std::string Body;
    };
    // Each body must be refused as a whole. The first carries a readable value of 9 under status
    // 500, which would show up in GetValue if the status were ignored.
    const Case cases[] = {
        {"server error", 500, R"({"entries":{"EnemyHealthGrowth":"9"}})"},
        {"not JSON", 200, "<html>"},
        {"no entries", 200, R"({"state":"UPDATE"})"},
        {"entries not an object", 200, R"({"entries":["EnemyHealthGrowth"]})"},
        {"not an object", 200, R"([1,2])"},
        {"too large", 200, R"({"entries":{"Big":")" + std::string(300 * 1024, 'x') + R"("}})"},
        {"a value nested 60,000 deep", 200,
         R"({"entries":{"Deep":)" + std::string(60000, '[') + std::string(60000, ']') + "}}"},
        {"more entries than an object may hold", 200,
         [] {
             std::string body = R"({"entries":{)";
             // Puts a comma before every key but the first: "k0":1,"k1":1 and so on up to k1999.
             for (int i = 0; i < 2000; ++i) body += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
             return body + "}}";
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A good answer first puts 1.2 in force. After the bad one, a result of 1.13 would mean
        // the values had been lost.
        server.AnswerWith(200, R"({"entries":{"EnemyHealthGrowth":"1.2"}})");
        auto service = StartService();
        Settle();
        ASSERT_EQ(deliveries, 1);
        server.AnswerWith(c.Status, c.Body);
        service->Fetch();
        Settle();
        EXPECT_EQ(deliveries, 1);
        EXPECT_FALSE(service->LastError().empty());
        EXPECT_EQ(service->GetValue("EnemyHealthGrowth", "1.13"), "1.2");
        // The fixture lives through the whole loop, so the count goes back to zero for the next
        // case's check of exactly one delivery.
        deliveries = 0;
    }
}

TEST_F(BackendRemoteConfigServiceTest, AnUnreachableBackendEndsTheStartWithoutADelivery) {
    std::string deadUrl;
    {
        // Lives just long enough to obtain a port; its destructor stops the server, so the URL
        // then leads to a port it no longer listens on.
        LoopbackHttpServer gone;
        deadUrl = gone.BaseUrl();
    }
    BackendRemoteConfigService service(deadUrl);
    service.SetUpdatedHandler([this] { ++deliveries; });
    service.Start();
    Settle();
    // A failed fetch still ends initialization, so code waiting for it is not held up by a dead
    // backend.
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_EQ(deliveries, 0);
    EXPECT_FALSE(service.LastError().empty());
}

TEST_F(BackendRemoteConfigServiceTest, OfflineStartsAtOnceAndNeverAsks) {
    BackendRemoteConfigService service("");
    service.SetUpdatedHandler([this] { ++deliveries; });
    service.Start();
    // No frame has run yet, so Start itself must have completed the initialization.
    EXPECT_TRUE(service.IsInitialized());
    service.Fetch();
    Settle();
    EXPECT_EQ(deliveries, 0);
    EXPECT_EQ(server.Served(), 0);
}

TEST_F(BackendRemoteConfigServiceTest, AHandlerSetAfterADeliveryRunsAtOnce) {
    server.AnswerWith(200, R"({"entries":{"IsTutorialEnabled":"1"}})");
    BackendRemoteConfigService service(server.BaseUrl());
    service.Start();
    Settle();
    // The delivery took place with no handler set. Setting one now must call it inside
    // SetUpdatedHandler, as no frame follows before the check.
    service.SetUpdatedHandler([this] { ++deliveries; });
    EXPECT_EQ(deliveries, 1);
}

TEST_F(BackendRemoteConfigServiceTest, ASecondStartWhileFetchingSendsNoSecondRequest) {
    // An empty entries object is a valid answer and counts as a delivery, unlike an answer with no
    // entries at all.
    server.AnswerWith(200, R"({"entries":{}})");
    auto service = StartService();
    service->Start();
    Settle();
    // The first repeat came before the delivery, this one comes after it; neither may send another
    // request.
    service->Start();
    Settle();
    EXPECT_EQ(server.Served(), 1);
    EXPECT_EQ(deliveries, 1);
}

TEST_F(BackendRemoteConfigServiceTest, AnAnswerForADestroyedServiceIsDropped) {
    server.AnswerWith(200, R"({"entries":{"IsTutorialEnabled":"1"}})");
    auto service = StartService();
    // Destroyed before any frame could deliver. The request still runs to its end, so the server
    // counts it, but the handler must stay silent.
    service.reset();
    Settle();
    EXPECT_EQ(server.Served(), 1);
    EXPECT_EQ(deliveries, 0);
}

}  // namespace
