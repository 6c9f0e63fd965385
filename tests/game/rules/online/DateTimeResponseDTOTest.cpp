/*
 * Checks the two steps from a time service's JSON answer to Unix seconds. Parsing gives an empty
 * optional when the text has the wrong shape, and the conversion gives one when the fields name no
 * real moment or one outside its range. The conversion tests fill the fields directly, so they do
 * not depend on the parser.
 */
#include "game/rules/online/DateTimeResponseDTO.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace ringfort;

namespace {

TEST(DateTimeResponseDTO, ReadsTheSixFieldsAndIgnoresTheRest) {
    // The six numbers differ from each other, so a field filled from the wrong key would be
    // caught.
    auto dto = DateTimeResponseDTO::FromJson(
        R"({"year":2026,"month":12,"day":30,"hour":10,"minute":4,"seconds":59,"milliSeconds":250,)"
        R"("dateTime":"2026-12-30T10:04:59.250","timeZone":"UTC","dayOfWeek":"Wednesday","dstActive":false})");
    ASSERT_TRUE(dto.has_value());
    EXPECT_EQ(dto->year, 2026);
    EXPECT_EQ(dto->month, 12);
    EXPECT_EQ(dto->day, 30);
    EXPECT_EQ(dto->hour, 10);
    EXPECT_EQ(dto->minute, 4);
    EXPECT_EQ(dto->seconds, 59);
}

TEST(DateTimeResponseDTO, RefusesTextsThatAreNotTheAnswer) {
    // After the empty text, null and an array come a missing field, a number given as text, a
    // fraction, a year too large for an int, and an object without its closing brace.
    const char* bodies[] = {
        "",
        "null",
        "[2026,12,30,10,0,0]",
        R"({"year":2026,"month":12,"day":30,"hour":10,"minute":0})",
        R"({"year":2026,"month":"12","day":30,"hour":10,"minute":0,"seconds":0})",
        R"({"year":2026,"month":12,"day":30.5,"hour":10,"minute":0,"seconds":0})",
        R"({"year":99999999999,"month":12,"day":30,"hour":10,"minute":0,"seconds":0})",
        R"({"year":2026,"month":12,"day":30,"hour":10,"minute":0,"seconds":0)",
    };
    for (const char* body : bodies) EXPECT_FALSE(DateTimeResponseDTO::FromJson(body).has_value()) << body;
}

TEST(DateTimeResponseDTO, GivesTheUnixSecondsOfRealMomentsOnly) {
    struct Case {
        DateTimeResponseDTO Moment;
        std::optional<int> Seconds;
    };
    // The fields are read as UTC. 2024-02-29 is accepted as a leap day and is day 19782 since
    // 1970, so 19782 * 86400 = 1709164800, while the same day in 2023 is refused instead of
    // rolling over to March.
    const Case cases[] = {
        {{2026, 12, 30, 10, 0, 0}, 1798624800},     {{1970, 1, 1, 0, 0, 0}, 0},
        {{2024, 2, 29, 0, 0, 0}, 1709164800},       {{2038, 1, 19, 3, 14, 7}, 2147483647},
        {{2038, 1, 19, 3, 14, 8}, std::nullopt},     // past the 32-bit range
        {{1969, 12, 31, 23, 59, 59}, std::nullopt},  // before the epoch: -1 would read as "unknown"
        {{2023, 2, 29, 0, 0, 0}, std::nullopt},     {{2026, 4, 31, 0, 0, 0}, std::nullopt},
        {{2026, 13, 1, 0, 0, 0}, std::nullopt},     {{2026, 0, 1, 0, 0, 0}, std::nullopt},
        {{2026, 1, 0, 0, 0, 0}, std::nullopt},      {{2026, 1, 1, 24, 0, 0}, std::nullopt},
        {{2026, 1, 1, 0, 60, 0}, std::nullopt},     {{2026, 1, 1, 0, 0, 60}, std::nullopt},
        {{2026, 1, 1, -1, 0, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        const DateTimeResponseDTO& m = c.Moment;
        EXPECT_EQ(m.ToUnixSeconds(), c.Seconds)
            << m.year << "-" << m.month << "-" << m.day << " " << m.hour << ":" << m.minute << ":" << m.seconds;
    }
}

}  // namespace
