/*
 * Checks reading backend answers into typed responses. A single value that does not fit leaves its
 * field at the default and the read still succeeds, while a text that is no object, or is nested
 * too deeply, gives no response at all.
 */
#include "game/rules/online/FunctionsResponseDTO.h"

#include <gtest/gtest.h>

#include <string>

namespace ringfort {
namespace {

TEST(FunctionsResponseDTO, ReadsTheFieldsWhateverTheirCase) {
    // The userData text is Base64 and is decoded on reading: e30= becomes {}.
    auto sync = ReadFunctionsResponse<SyncResponseDTO>(
        R"({"Success": true, "serverTime": 1700000000, "ResponseCode": 201, "syncVersion": 4, "userData": "e30="})");
    ASSERT_TRUE(sync.has_value());
    EXPECT_TRUE(sync->success);
    EXPECT_EQ(sync->serverTime, 1700000000);
    EXPECT_EQ(sync->responseCode, 201);
    EXPECT_EQ(sync->syncVersion, 4);
    EXPECT_EQ(sync->userData, "{}");
}

TEST(FunctionsResponseDTO, WholeNumbersBeyondIntKeepTheDefault) {
    struct Case {
        const char* Value;
        int Expected;
    };
    // Both ends of the int range are kept and one step beyond either gives 0. The LL suffix is
    // there because 2147483648 does not fit an int before the minus is applied.
    const Case cases[] = {
        {"2147483647", 2147483647},  {"-2147483648", -2147483648LL}, {"2147483648", 0}, {"-2147483649", 0},
        {"18446744073709551615", 0}, {"9223372036854775808", 0},     {"1.5", 0},        {"\"7\"", 0},
    };
    for (const Case& c : cases) {
        auto sync = ReadFunctionsResponse<SyncResponseDTO>(std::string(R"({"syncVersion": )") + c.Value + "}");
        ASSERT_TRUE(sync.has_value()) << c.Value;
        EXPECT_EQ(sync->syncVersion, c.Expected) << c.Value;
    }
}

TEST(FunctionsResponseDTO, RefusesTextsThatAreNoObjectOrBeyondTheParseLimits) {
    // The brackets balance, so the text is refused for its depth and not for a syntax error.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text : {std::string(""), std::string("[]"), std::string("\"text\""), std::string("{"),
                                    R"({"success": true, "Tournament": )" + deep + "}"}) {
        EXPECT_FALSE(ReadFunctionsResponse<GetTournamentResponseDTO>(text).has_value()) << text.substr(0, 60);
    }
}

}  // namespace
}  // namespace ringfort
