#include "engine/io/JsonNesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DepthCase {
    std::string Text;
    size_t Depth;
};

class JsonNestingDepth : public testing::TestWithParam<DepthCase> {};

TEST_P(JsonNestingDepth, CountsArraysAndObjectsOutsideStrings) {
    EXPECT_EQ(JsonNesting::Depth(GetParam().Text), GetParam().Depth) << GetParam().Text;
}

INSTANTIATE_TEST_SUITE_P(JsonNesting, JsonNestingDepth, testing::Values(
    DepthCase{"", 0},
    DepthCase{"42", 0},
    DepthCase{"[]", 1},
    DepthCase{R"({"a":[1,{"b":[]}],"c":{}})", 4},
    DepthCase{"[[],[],[]]", 2},                       // siblings do not add up
    DepthCase{R"({"a":"[[[[{{{{"})", 1},              // brackets inside a string
    DepthCase{R"(["quote \" [[[ still text"])", 1},   // an escaped quote does not end the string
    DepthCase{R"(["back\\", [[1]]])", 3},             // an escaped backslash does end it
    DepthCase{"]]]][", 1},                            // stray closers never go below zero
    DepthCase{"[[[[", 4}));                           // unclosed text is measured too

TEST(JsonNesting, WithinHoldsAtTheLimitAndRefusesOneDeeper) {
    std::string deep = std::string(64, '[') + std::string(64, ']');
    EXPECT_TRUE(JsonNesting::Within(deep, 64));
    EXPECT_FALSE(JsonNesting::Within(deep, 63));
}

TEST(JsonNesting, RefusesADocumentNestedTensOfThousandsDeep) {
    std::string deep;
    for (int i = 0; i < 74000; ++i) deep += "{\"a\":";
    deep += "1" + std::string(74000, '}');
    EXPECT_EQ(JsonNesting::Depth(deep), 74000u);
    EXPECT_FALSE(JsonNesting::Within(deep, 64));
}

}  // namespace
