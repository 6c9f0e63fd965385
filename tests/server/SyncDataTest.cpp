/*
 * Drives the syncData function over HTTP and pins down when an uploaded profile is stored, refused
 * or answered with the stored copy. A test signs up an account, sends uploads built by Upload with
 * that account's ID token, and reads responseCode, syncVersion and userData from the answer. Code
 * 200 means the upload was taken, while 201 brings back the stored copy, so a later upload with a
 * low version doubles as a way to read what the server holds. The fixture selects the storage
 * before the test body constructs its backend.
 */
#include <gtest/gtest.h>

#include "engine/io/Crypto.h"
#include "tests/server/TestBackend.h"

using nlohmann::json;
using ringfort::Crypto;

class SyncData : public BackendSuite {};

namespace {

// The profile is Base64-encoded here, so tests decode userData before comparing it with the
// original text. With isOverride false, the version comparison decides the outcome.
json Upload(int version, const std::string& profile) {
    return {{"syncVersion", version}, {"isOverride", false}, {"userData", Crypto::Base64Encode(profile)}};
}

}  // namespace

TEST_P(SyncData, FirstUploadIsStored) {
    TestBackend backend;
    TestSession session = backend.SignUp("sam@example.com");
    FunctionAnswer answer = backend.Call("syncData", Upload(1, R"({"Gem":10})"), session.IdToken);
    ASSERT_TRUE(answer.Succeeded());
    EXPECT_EQ(answer.Result["responseCode"], 200);
    EXPECT_EQ(answer.Result["syncVersion"], 1);
}

TEST_P(SyncData, VersionRuleDecidesBetween200And201) {
    TestBackend backend;
    TestSession session = backend.SignUp("tia@example.com");
    ASSERT_EQ(backend.Call("syncData", Upload(5, "cloud copy v5"), session.IdToken).Result["responseCode"], 200);
    struct Case {
        int Version;
        int Code;
        int AnsweredVersion;
    };
    // Equal or older versions meet the stored copy; a newer one replaces it.
    const Case cases[] = {{5, 201, 5}, {4, 201, 5}, {1, 201, 5}, {6, 200, 6}, {6, 201, 6}};
    // The rows share one account and depend on their order. The first 6 is newer than the stored 5
    // and is taken with 200; the second 6 then equals the stored version and gets 201.
    for (const auto& c : cases) {
        FunctionAnswer answer =
            backend.Call("syncData", Upload(c.Version, "upload v" + std::to_string(c.Version)), session.IdToken);
        EXPECT_EQ(answer.Result["responseCode"], c.Code) << c.Version;
        EXPECT_EQ(answer.Result["syncVersion"], c.AnsweredVersion) << c.Version;
        if (c.Code == 201) {
            EXPECT_TRUE(answer.Result["userData"].is_string());
        }
    }
    // Version 2 is older than the stored 6, so the answer carries the stored text. If it could not
    // be decoded, value_or would turn that into a plain mismatch.
    FunctionAnswer conflict = backend.Call("syncData", Upload(2, "stale"), session.IdToken);
    EXPECT_EQ(Crypto::Base64Decode(conflict.Result["userData"].get<std::string>()).value_or(""), "upload v6");
}

TEST_P(SyncData, OverrideErasesTheCloudCopy) {
    TestBackend backend;
    TestSession session = backend.SignUp("uma@example.com");
    backend.Call("syncData", Upload(9, "cloud"), session.IdToken);
    // Version 3 is below the stored 9 and still gets 200, because isOverride bypasses the version
    // comparison. userData is the string "null" here, not a JSON null.
    FunctionAnswer erased =
        backend.Call("syncData", {{"syncVersion", 3}, {"isOverride", true}, {"userData", "null"}}, session.IdToken);
    EXPECT_EQ(erased.Result["responseCode"], 200);
    // Nothing is stored any more, so the next (lower-versioned) upload is taken.
    FunctionAnswer next = backend.Call("syncData", Upload(4, "local"), session.IdToken);
    EXPECT_EQ(next.Result["responseCode"], 200);
    EXPECT_EQ(next.Result["syncVersion"], 4);
}

TEST_P(SyncData, ProfilesAreKeptPerUser) {
    TestBackend backend;
    TestSession a = backend.SignUp("vic@example.com");
    TestSession b = backend.SignUp("wes@example.com");
    backend.Call("syncData", Upload(3, "vic's"), a.IdToken);
    // Version 1 is lower than the 3 stored for the other account, so 200 requires the comparison
    // to be made per account.
    EXPECT_EQ(backend.Call("syncData", Upload(1, "wes's"), b.IdToken).Result["responseCode"], 200);
    FunctionAnswer answer = backend.Call("syncData", Upload(1, "again"), a.IdToken);
    EXPECT_EQ(Crypto::Base64Decode(answer.Result["userData"].get<std::string>()).value_or(""), "vic's");
}

TEST_P(SyncData, ByteArrayFormIsAcceptedAndBinaryRoundTrips) {
    TestBackend backend;
    TestSession session = backend.SignUp("xav@example.com");
    // The explicit length 6 is needed because the first byte is zero; without it the string would
    // end there and be empty. 0xff cannot occur in UTF-8, so the data is truly binary.
    std::string bytes("\x00\x01\xff\x7f{}", 6);
    json array = json::array();
    // Going through unsigned char keeps 0xff at 255; a signed char would put -1 in the array.
    for (unsigned char c : bytes) array.push_back(static_cast<int>(c));
    EXPECT_EQ(
        backend.Call("syncData", {{"syncVersion", 2}, {"userData", array}}, session.IdToken).Result["responseCode"],
        200);
    FunctionAnswer answer = backend.Call("syncData", Upload(1, "x"), session.IdToken);
    EXPECT_EQ(Crypto::Base64Decode(answer.Result["userData"].get<std::string>()).value_or(""), bytes);
    // 256 is one above the largest byte value, so the array is refused although version 9 is newer
    // than the stored 2.
    EXPECT_EQ(
        backend.Call("syncData", {{"syncVersion", 9}, {"userData", json::array({256})}}, session.IdToken).ErrorStatus,
        "INVALID_ARGUMENT");
}

TEST_P(SyncData, ProfileSizeLimitIsOneMebibyte) {
    TestBackend backend;
    TestSession session = backend.SignUp("yan@example.com");
    // The limit counts decoded bytes. 1,048,576 bytes become 1,398,104 Base64 characters, which
    // still fits the larger limit on the whole request body.
    EXPECT_EQ(
        backend.Call("syncData", Upload(1, std::string(1024 * 1024, 'p')), session.IdToken).Result["responseCode"],
        200);
    FunctionAnswer tooBig = backend.Call("syncData", Upload(2, std::string(1024 * 1024 + 1, 'p')), session.IdToken);
    EXPECT_EQ(tooBig.ErrorStatus, "INVALID_ARGUMENT");
    // An empty profile is refused like an oversized one, although its version 3 is newer than the
    // stored 1.
    FunctionAnswer empty = backend.Call("syncData", Upload(3, ""), session.IdToken);
    EXPECT_EQ(empty.ErrorStatus, "INVALID_ARGUMENT");
}

TEST_P(SyncData, OversizedBodiesAreRefusedBeforeParsing) {
    TestBackend backend;
    TestSession session = backend.SignUp("zed@example.com");
    httplib::Headers headers{{"Authorization", "Bearer " + session.IdToken}};
    struct Case {
        const char* Function;
        size_t Bytes;
        int Status;
    };
    // Body limits differ by function: 1,572,865 bytes is one too many for syncData, and 4,097 one
    // too many for getTournament. Exactly 4,096 bytes pass the size check and then fail as JSON,
    // hence 400.
    const Case cases[] = {
        {"syncData", 1536 * 1024 + 1, 413}, {"getTournament", 4 * 1024 + 1, 413}, {"getTournament", 4 * 1024, 400}};
    for (const auto& c : cases) {
        // The body is nothing but spaces, which is not valid JSON, so 413 instead of 400 shows
        // that the size is checked first. Call cannot be used because it would wrap the data in a
        // JSON object.
        auto res = backend.Client()->Post((std::string("/v1/functions/") + c.Function).c_str(), headers,
                                          std::string(c.Bytes, ' '), "application/json");
        ASSERT_TRUE(res) << c.Function;
        EXPECT_EQ(res->status, c.Status) << c.Function << " " << c.Bytes;
    }
}

INSTANTIATE_BACKEND_SUITE(SyncData);
