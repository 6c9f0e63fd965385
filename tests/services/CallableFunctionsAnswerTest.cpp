/*
 * Feeds ready-made HTTP responses to the callable functions client and checks the success flag and
 * text it reports. No server is needed, because Answer turns a response into one callback call by
 * itself. The table mixes usable results, reported errors, and bodies that are malformed, too
 * deeply nested or too large.
 */
#include "services/CallableFunctionsClient.h"

#include "engine/io/HttpResponse.h"

#include <gtest/gtest.h>

#include <string>

namespace ringfort {
namespace {

struct AnswerCase {
    const char* Name;
    int Status;
    std::string Body;
    bool Ok;
    std::string Reported;  // the result text or the error, as reported
};

HttpResponse Response(int status, std::string body) {
    HttpResponse response;
    // Ok stays true even for status 400 and 500, so the outcome of a case depends on its status
    // and body alone.
    response.Ok = true;
    response.Status = status;
    response.Body = std::move(body);
    return response;
}

// Deep(2) gives [[]], valid JSON whose nesting equals the depth.
std::string Deep(int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); }

TEST(CallableFunctionsAnswer, ReadsResultsAndErrorsAndRefusesHostileBodies) {
    // Without a readable error the report falls back to the HTTP status. The last body passes the
    // limit by 13 bytes, the JSON around the text.
    const AnswerCase cases[] = {
        {"a text result", 200, R"({"result":"{\"success\":true}"})", true, R"({"success":true})"},
        {"a result of another kind is written as text", 200, R"({"result":{"a":[1,2]}})", true, R"({"a":[1,2]})"},
        {"a result nested 60,000 deep", 200, R"({"result":)" + Deep(60000) + "}", false, "HTTP 200"},
        {"a result nested within the limit", 200, R"({"result":)" + Deep(10) + "}", true, Deep(10)},
        {"an error with status and message", 400, R"({"error":{"status":"INVALID_ARGUMENT","message":"bad"}})", false,
         "INVALID_ARGUMENT: bad"},
        {"an error nested too deeply", 500, R"({"error":)" + Deep(60000) + "}", false, "HTTP 500"},
        {"not JSON", 200, "<html>", false, "HTTP 200"},
        {"a body beyond the answer limit", 200,
         R"({"result":")" + std::string(CallableFunctionsClient::MAX_ANSWER_BYTES, 'x') + R"("})", false,
         "the answer is larger than 4194304 bytes"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        bool called = false;
        bool ok = false;
        std::string reported;
        CallableFunctionsClient::Answer(Response(c.Status, c.Body), [&](bool success, const std::string& text) {
            called = true;
            ok = success;
            reported = text;
        });
        // The callback must have run before Answer returned; otherwise the values below would be
        // mere defaults.
        ASSERT_TRUE(called);
        EXPECT_EQ(ok, c.Ok);
        EXPECT_EQ(reported, c.Reported);
    }
}

}  // namespace
}  // namespace ringfort
