/*
 * Checks the text scan that measures how deeply JSON is nested and finds the first place beyond a
 * depth or member bound. Two tables feed Depth and FirstExcess, and two plain tests cover the edge
 * of Within and a very deep document. Several inputs are not valid JSON, so the scan has to give a
 * result for broken text as well.
 */
#include "engine/io/JsonNesting.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace ringfort;

namespace {

struct DepthCase {
    std::string Text;
    size_t Depth;
};

class JsonNestingDepth : public testing::TestWithParam<DepthCase> {};

TEST_P(JsonNestingDepth, CountsArraysAndObjectsOutsideStrings) {
    EXPECT_EQ(JsonNesting::Depth(GetParam().Text), GetParam().Depth) << GetParam().Text;
}

// The longest case opens an object, an array, an object and an array inside each other, which
// gives 4; the later empty object sits only at level 2 and does not raise the maximum.
INSTANTIATE_TEST_SUITE_P(
    JsonNesting, JsonNestingDepth,
    testing::Values(DepthCase{"", 0}, DepthCase{"42", 0}, DepthCase{"[]", 1},
                    DepthCase{R"({"a":[1,{"b":[]}],"c":{}})", 4}, DepthCase{"[[],[],[]]", 2},  // siblings do not add up
                    DepthCase{R"({"a":"[[[[{{{{"})", 1},             // brackets inside a string
                    DepthCase{R"(["quote \" [[[ still text"])", 1},  // an escaped quote does not end the string
                    DepthCase{R"(["back\\", [[1]]])", 3},            // an escaped backslash does end it
                    DepthCase{"]]]][", 1},                           // stray closers never go below zero
                    DepthCase{"[[[[", 4}));                          // unclosed text is measured too

TEST(JsonNesting, WithinHoldsAtTheLimitAndRefusesOneDeeper) {
    // Exactly 64 levels, so a limit of 64 is inclusive and 63 is the first one to refuse it.
    std::string deep = std::string(64, '[') + std::string(64, ']');
    EXPECT_TRUE(JsonNesting::Within(deep, 64));
    EXPECT_FALSE(JsonNesting::Within(deep, 63));
}

TEST(JsonNesting, RefusesADocumentNestedTensOfThousandsDeep) {
    std::string deep;
    // The levels are objects this time. At 74000 of them, a scan that called itself once per level
    // could exhaust the stack.
    for (int i = 0; i < 74000; ++i) deep += "{\"a\":";
    deep += "1" + std::string(74000, '}');
    EXPECT_EQ(JsonNesting::Depth(deep), 74000u);
    EXPECT_FALSE(JsonNesting::Within(deep, 64));
}

struct ExcessCase {
    std::string Text;
    size_t MaxDepth;
    // Applies to each object separately, not to the document as a whole.
    size_t MaxMembers;
    std::optional<size_t> Offset;  // nullopt: within both bounds
    std::string Reason;
};

class JsonNestingExcess : public testing::TestWithParam<ExcessCase> {};

TEST_P(JsonNestingExcess, NamesTheFirstPlaceBeyondABound) {
    const auto& c = GetParam();
    auto excess = JsonNesting::FirstExcess(c.Text, c.MaxDepth, c.MaxMembers);
    // Once both sides agree on whether there is an excess, the return below leaves only cases
    // where both optionals hold a value and can be dereferenced.
    ASSERT_EQ(excess.has_value(), c.Offset.has_value()) << c.Text;
    if (!excess) return;
    EXPECT_EQ(excess->Offset, *c.Offset) << c.Text;
    EXPECT_EQ(excess->Reason, c.Reason) << c.Text;
}

// Offsets count bytes from 0. With three members and a bound of 2 the offset is 12, the comma that
// announces the third member; with a bound of 0 it is 1, the quote of the first key. In the depth
// case the brackets at 0 and 5 are levels one and two, so the one at 6 is the first too deep.
INSTANTIATE_TEST_SUITE_P(
    JsonNesting, JsonNestingExcess,
    testing::Values(ExcessCase{R"({"a":1,"b":2})", 64, 2, std::nullopt, ""},
                    ExcessCase{R"({"a":1,"b":2,"c":3})", 64, 2, 12, "an object has more than 2 members"},
                    ExcessCase{R"({})", 64, 0, std::nullopt, ""},
                    ExcessCase{R"({"a":1})", 64, 0, 1, "an object has more than 0 members"},
                    ExcessCase{R"([1,2,3,4,5])", 64, 2, std::nullopt, ""},  // array elements are not members
                    ExcessCase{R"({"a":[1,2,3],"b":{"c":"x,y,z"}})", 64, 2, std::nullopt,
                               ""},                                               // each object counts its own
                    ExcessCase{R"({"a":"1","b":"2"})", 64, 2, std::nullopt, ""},  // a string value is not a key
                    ExcessCase{R"([[1],[[2]]])", 2, 100, 6, "nested deeper than 2 levels"}));

}  // namespace
