/*
 * Checks how WaveDifficultyDTO::FromJson turns JSON text into rows or refuses it. The tests go
 * from the accepted shape, through wrong shapes, to numbers outside the ranges and at their exact
 * edges. Accepted text is compared row by row with a table of Milestone values; refused text has
 * to give a result without a value, not a partly filled one.
 */
#include "game/rules/records/WaveDifficultyDTO.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ringfort;

namespace {

struct Milestone {
    int SW;
    int S;
    float M;
};

struct ReadCase {
    const char* text;
    std::vector<Milestone> expected;
};

}  // namespace

// Absent keys read as zero, so a row with just SW 7 becomes 7, 0, 0.0, and an object without the
// list gives an empty one. Unknown keys are skipped.
TEST(WaveDifficultyDTO, ReadsTheRemoteForm) {
    const ReadCase cases[] = {
        {R"({"WaveDifficulty": [{"SW": 10, "S": 5, "M": 2.5}, {"SW": 50, "S": 1, "M": 0.75}]})",
         {{10, 5, 2.5f}, {50, 1, 0.75f}}},
        {R"({"WaveDifficulty": []})", {}},
        {R"({"WaveDifficulty": [{"SW": 3, "S": 2, "M": 4}]})", {{3, 2, 4.0f}}},
        {R"({"WaveDifficulty": [{"SW": 7}]})", {{7, 0, 0.0f}}},
        {R"({})", {}},
        {R"({"WaveDifficulty": [{"SW": 1, "S": 1, "M": 1, "Note": "ignored"}], "Other": 1})", {{1, 1, 1.0f}}},
    };
    for (const ReadCase& c : cases) {
        auto dto = WaveDifficultyDTO::FromJson(c.text);
        ASSERT_TRUE(dto.has_value()) << c.text;
        // Stops on a different size, because the loop below indexes both lists by the expected
        // count.
        ASSERT_EQ(dto->WaveDifficulty.size(), c.expected.size()) << c.text;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(dto->WaveDifficulty[i].SW, c.expected[i].SW) << c.text;
            EXPECT_EQ(dto->WaveDifficulty[i].S, c.expected[i].S) << c.text;
            EXPECT_FLOAT_EQ(dto->WaveDifficulty[i].M, c.expected[i].M) << c.text;
        }
    }
}

// One bad row or field refuses the whole text. SW takes no fraction (1.5), and numbers in quotes
// are not converted.
TEST(WaveDifficultyDTO, RejectsWhatIsNotThatForm) {
    for (const char* text : {"", "null", "[]", "{", "not json", R"({"WaveDifficulty": {}})",
                             R"({"WaveDifficulty": [1]})", R"({"WaveDifficulty": [{"SW": "10"}]})",
                             R"({"WaveDifficulty": [{"SW": 1.5}]})", R"({"WaveDifficulty": [{"M": "2"}]})"})
        EXPECT_FALSE(WaveDifficultyDTO::FromJson(text).has_value()) << text;
}

TEST(WaveDifficultyDTO, RejectsValuesOutsideTheirRanges) {
    std::string many = R"({"WaveDifficulty": [)";
    // Builds 101 rows that are each valid alone, so it is their count that gets refused.
    for (int i = 0; i < 101; ++i) many += std::string(i ? "," : "") + R"({"SW": 1, "S": 1, "M": 1})";
    many += "]}";
    const std::string deep = R"({"WaveDifficulty": )" + std::string(60000, '[') + std::string(60000, ']') + "}";
    // 18446744073709551615 is 2^64 - 1, which would become -1 if narrowed to int, and 1e39 is
    // beyond the largest float, about 3.4e38. M is refused at -100 and 10001, one step outside the
    // edges accepted in the next test.
    for (const std::string& text : {std::string(R"({"WaveDifficulty": [{"SW": -2147483647, "S": -1, "M": 5}]})"),
                                    std::string(R"({"WaveDifficulty": [{"SW": 10, "S": -1}]})"),
                                    std::string(R"({"WaveDifficulty": [{"SW": -1, "S": 1}]})"),
                                    std::string(R"({"WaveDifficulty": [{"SW": 18446744073709551615}]})"),
                                    std::string(R"({"WaveDifficulty": [{"SW": 1, "S": 1, "M": -100}]})"),
                                    std::string(R"({"WaveDifficulty": [{"SW": 1, "S": 1, "M": 1e39}]})"),
                                    std::string(R"({"WaveDifficulty": [{"SW": 1, "S": 1, "M": 10001}]})"), many, deep})
        EXPECT_FALSE(WaveDifficultyDTO::FromJson(text).has_value()) << text.substr(0, 80);
}

TEST(WaveDifficultyDTO, AcceptsTheEdgesOfTheRanges) {
    auto dto = WaveDifficultyDTO::FromJson(
        R"({"WaveDifficulty": [{"SW": 0, "S": 0, "M": -99}, {"SW": 2147483647, "S": 2147483647, "M": 10000}]})");
    ASSERT_TRUE(dto.has_value());
    ASSERT_EQ(dto->WaveDifficulty.size(), 2u);
    EXPECT_EQ(dto->WaveDifficulty[1].SW, 2147483647);
    EXPECT_FLOAT_EQ(dto->WaveDifficulty[0].M, -99.0f);
}
