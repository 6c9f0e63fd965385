/*
 * Checks how background HTTP answers are tied to the component that asked for them. Requests run
 * on workers, and their completions wait for an engine frame, which drops those whose owner has
 * ended and runs the rest. One test crosses each kind of request with each way a component can
 * end, using a doomed owner beside a surviving one; the other shows that even an immediate failure
 * waits for the frame.
 */
#include "services/BackgroundHttp.h"

#include "engine/core/ComponentHandle.h"
#include "engine/core/Engine.h"
#include "engine/core/WorkerPool.h"
#include "tests/engine/core/ComponentEnds.h"
#include "tests/services/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace ringfort;
using ringfort::testing::AllEndings;
using ringfort::testing::DoomedAndSurvivor;
using ringfort::testing::Ending;
using ringfort::testing::EndingName;
using ringfort::testing::LoopbackHttpServer;

namespace {

struct Request {
    const char* Name;
    int Status;  // of the answer; 0 when no request left (offline)
    // Takes the owner and completion as parameters so that the same request can be sent once for
    // the doomed component and once for the survivor.
    std::function<void(std::shared_ptr<HttpClient>, const std::string& base, ComponentHandle<>,
                       BackgroundHttp::Completion)>
        Send;
};

const std::vector<Request>& Requests() {
    static const std::vector<Request> requests{
        {"a GET answered by the server", 200,
         [](std::shared_ptr<HttpClient> client, const std::string& base, ComponentHandle<> owner,
            BackgroundHttp::Completion done) {
             BackgroundHttp::Get(std::move(client), base + "/probe", {}, std::move(owner), std::move(done));
         }},
        {"a POST the server has no route for", 404,
         [](std::shared_ptr<HttpClient> client, const std::string& base, ComponentHandle<> owner,
            BackgroundHttp::Completion done) {
             BackgroundHttp::Post(std::move(client), base + "/events", "{}", {}, std::move(owner), std::move(done));
         }},
        {"a GET with no host (offline)", 0,
         [](std::shared_ptr<HttpClient> client, const std::string&, ComponentHandle<> owner,
            BackgroundHttp::Completion done) {
             BackgroundHttp::Get(std::move(client), "", {}, std::move(owner), std::move(done));
         }},
    };
    return requests;
}

TEST(BackgroundHttp, TheAnswerToADestroyedComponentIsDroppedWhileOthersArrive) {
    LoopbackHttpServer server;
    server.AnswerWith(200, "{\"ok\":true}");
    auto client = std::make_shared<HttpClient>(2, 2);
    for (const Request& request : Requests()) {
        for (Ending ending : AllEndings()) {
            SCOPED_TRACE(std::string(request.Name) + ", " + EndingName(ending));
            // A new engine and stage for each combination, since ending the doomed component uses
            // the stage up. The client is shared by all of them.
            Engine engine{2};
            DoomedAndSurvivor stage(engine);
            int doomedAnswers = 0;
            std::optional<HttpResponse> survivorAnswer;
            // The completions capture locals of this iteration by reference, so they have to run
            // or be dropped before it ends; the single Tick below sees to that.
            request.Send(client, server.BaseUrl(), ComponentHandle(stage.Doomed()),
                         [&](HttpResponse) { ++doomedAnswers; });
            request.Send(client, server.BaseUrl(), ComponentHandle(stage.Survivor()),
                         [&](HttpResponse response) { survivorAnswer = std::move(response); });
            WorkerPool::Main().WaitIdle();  // both answers are now queued for the main thread
            // Ending the component only after both answers are queued means the owner was alive
            // when its answer came in. The drop therefore has to be decided at delivery, not at
            // sending.
            stage.End(ending);
            engine.Tick(0.016f);
            EXPECT_EQ(doomedAnswers, 0);
            ASSERT_TRUE(survivorAnswer.has_value());
            // A 404 is still an answer and arrives with its status; 0 stands for a request that
            // never left.
            EXPECT_EQ(survivorAnswer->Status, request.Status) << survivorAnswer->Error;
            if (request.Status == 0) {
                EXPECT_NE(survivorAnswer->Error.find("offline"), std::string::npos);
            }
        }
    }
}

TEST(BackgroundHttp, AnAnswerWaitsForAFrameEvenWhenItFailsAtOnce) {
    Engine engine{1};
    DoomedAndSurvivor stage(engine);
    int answers = 0;
    BackgroundHttp::Get(std::make_shared<HttpClient>(), "", {}, ComponentHandle(stage.Survivor()),
                        [&](HttpResponse) { ++answers; });
    // The completion must not run inside Get, even though the failure is known without any network
    // traffic.
    EXPECT_EQ(answers, 0);
    // No WaitIdle comes first, so this one frame must already find the failed answer queued.
    engine.Tick(0.016f);
    EXPECT_EQ(answers, 1);
}

}  // namespace
