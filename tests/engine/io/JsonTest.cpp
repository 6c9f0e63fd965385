/*
 * Checks the Json helpers that parse, read and write JSON text, and above all the errors they
 * give. Parse returns either a value or one message that starts with the source name, followed
 * where it applies by line and column. Stricter behaviour comes from two further arguments: a mode
 * that refuses duplicate keys, and limits on the shape of the text. The small builders in the
 * middle of the file make texts of an exact size for the limit tests.
 */
#include "engine/io/Json.h"

#include "TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace ringfort;

namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(Json, ParsesAndKeepsFieldOrder) {
    auto result = Json::Parse(R"({"zeta": 1, "alpha": [true, null], "mid": {"b": 2, "a": 3}})", "test.json");
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(Json::Dump(result.Value), R"({"zeta":1,"alpha":[true,null],"mid":{"b":2,"a":3}})");
}

struct SyntaxCase {
    std::string Text;
    std::string Location;
};

class JsonSyntaxErrors : public testing::TestWithParam<SyntaxCase> {};

TEST_P(JsonSyntaxErrors, NameSourceLineAndColumn) {
    const auto& c = GetParam();
    auto result = Json::Parse(c.Text, "data/units.json");
    EXPECT_FALSE(result.Ok);
    EXPECT_THAT(result.Error, StartsWith("data/units.json:" + c.Location + ": "));
    // The JSON library starts its own messages with this tag; callers should see only the place
    // and the reason.
    EXPECT_THAT(result.Error, testing::Not(HasSubstr("json.exception")));
}

INSTANTIATE_TEST_SUITE_P(Json, JsonSyntaxErrors,
                         testing::Values(SyntaxCase{"{\"a\": tru}", "1:10"},  // where the broken literal ends
                                         SyntaxCase{"{\n  \"a\": 1,\n  \"b\" 2\n}", "3:7"},
                                         SyntaxCase{"[1, 2,\n\n   ]", "3:4"}, SyntaxCase{"", "1:1"}));

TEST(Json, LineAndColumnCountsFromOne) {
    EXPECT_EQ(Json::LineAndColumn("ab\ncd", 0), std::make_pair(size_t(1), size_t(1)));
    EXPECT_EQ(Json::LineAndColumn("ab\ncd", 2), std::make_pair(size_t(1), size_t(3)));
    EXPECT_EQ(Json::LineAndColumn("ab\ncd", 3), std::make_pair(size_t(2), size_t(1)));
    // An offset past the end is treated as the end: the text has 5 bytes, so 99 gives the place
    // just after the d.
    EXPECT_EQ(Json::LineAndColumn("ab\ncd", 99), std::make_pair(size_t(2), size_t(3)));
}

struct DuplicateCase {
    std::string Text;
    std::string Expected;
};

class JsonDuplicateKeys : public testing::TestWithParam<DuplicateCase> {};

TEST_P(JsonDuplicateKeys, AreAnErrorNamingTheObject) {
    const auto& c = GetParam();
    auto strict = Json::Parse(c.Text, "cards.json", Json::Keys::RejectDuplicates);
    EXPECT_FALSE(strict.Ok);
    EXPECT_EQ(strict.Error, "cards.json: " + c.Expected);
    // The same text parses without the flag, so the failure above comes from the duplicate and not
    // from the syntax.
    EXPECT_TRUE(Json::Parse(c.Text, "cards.json").Ok) << "lenient parsing accepts duplicates";
}

// The path leads to the object that holds the duplicate, with array positions counted from 0: in
// the third text the way is element 1, then its element 2, then k, giving /1/2/k. The last text
// closes an object and an array before the faulty one, so finished branches must drop out of the
// path.
INSTANTIATE_TEST_SUITE_P(
    Json, JsonDuplicateKeys,
    testing::Values(DuplicateCase{R"({"a": 1, "a": 2})", R"(duplicate key "a" in the object at /)"},
                    DuplicateCase{R"({"Cards": [{"Id": 1}, {"Id": 2, "Name": "x", "Id": 3}]})",
                                  R"(duplicate key "Id" in the object at /Cards/1)"},
                    DuplicateCase{R"([1, [2, 3, {"k": {"x": 0, "x": 1}}]])",
                                  R"(duplicate key "x" in the object at /1/2/k)"},
                    DuplicateCase{R"({"a": {"b": 1}, "c": [], "d": {"e": [1, 2, {"f": 1, "f": 1}]}})",
                                  R"(duplicate key "f" in the object at /d/e/2)"}));

TEST(Json, StrictParsingAcceptsSameKeyInDifferentObjects) {
    // Id appears at the top, in two list elements and in Sub, and List appears twice, but no
    // single object repeats a key. Keys therefore have to be remembered per object.
    auto result = Json::Parse(R"({"Id": 0, "List": [{"Id": 1}, {"Id": 2}], "Sub": {"Id": 3, "List": []}})", "s.json",
                              Json::Keys::RejectDuplicates);
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(result.Value["List"][1]["Id"], 2);
}

TEST(Json, ReadFileNamesTheFile) {
    TempFolder folder;
    folder.Put("good.json", R"({"x": [1, 2]})");
    folder.Put("bad.json", "{\n\"x\": }");
    auto good = Json::ReadFile(folder / "good.json");
    ASSERT_TRUE(good.Ok) << good.Error;
    EXPECT_EQ(good.Value["x"][1], 2);

    auto bad = Json::ReadFile(folder / "bad.json");
    EXPECT_FALSE(bad.Ok);
    // The stray brace is the sixth character of the second line, and the full path takes the place
    // of the source name.
    EXPECT_THAT(bad.Error, StartsWith((folder / "bad.json").string() + ":2:6: "));

    auto missing = Json::ReadFile(folder / "missing.json");
    EXPECT_FALSE(missing.Ok);
    EXPECT_THAT(missing.Error, HasSubstr("missing.json"));
}

TEST(Json, DumpReplacesInvalidUtf8InsteadOfFailing) {
    // The byte 0xff cannot occur in UTF-8. The library's default is to throw on it when writing;
    // here it becomes the replacement character U+FFFD, whose three bytes are ef bf bd.
    nlohmann::ordered_json value = {{"name", std::string("ok\xff")}};
    EXPECT_EQ(Json::Dump(value), "{\"name\":\"ok\xef\xbf\xbd\"}");
    EXPECT_EQ(Json::Dump(nlohmann::ordered_json{{"a", 1}}, 2), "{\n  \"a\": 1\n}");
}

// Texts of a given shape, built so that each case states its own size.
std::string Nested(int depth, char open = '[', char close = ']') {
    return std::string(size_t(depth), open) + std::string(size_t(depth), close);
}

std::string NestedObjects(int depth) {
    std::string text;
    // Each round opens one more object as the value of the last, so a depth of 2 gives
    // {"a":{"a":0}}.
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    text += "0";
    text += std::string(size_t(depth), '}');
    return text;
}

std::string ObjectOfMembers(size_t members) {
    std::string text = "{";
    // The index makes the keys distinct, so the number of members is exactly the one asked for: 2
    // gives {"k0":0,"k1":1}.
    for (size_t i = 0; i < members; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    return text + "}";
}

std::string Joined(size_t count, const std::string& item) {
    std::string text;
    // The comma goes before each item but the first, so none is left at the end; a count of 0
    // gives an empty text.
    for (size_t i = 0; i < count; ++i) text += (i ? "," : "") + item;
    return text;
}

struct ShapeCase {
    std::string Name;
    std::string Text;
    bool Accepted;
    std::string Why;  // part of the error when refused
};

class JsonShapeLimits : public testing::TestWithParam<ShapeCase> {};

TEST_P(JsonShapeLimits, RefuseTextsBeyondTheDefaultLimits) {
    const auto& c = GetParam();
    auto result = Json::Parse(c.Text, "answer");
    EXPECT_EQ(result.Ok, c.Accepted) << result.Error;
    if (c.Accepted) return;
    EXPECT_THAT(result.Error, StartsWith("answer:"));
    EXPECT_THAT(result.Error, HasSubstr(c.Why));
    // A refused text leaves no partly built value behind.
    EXPECT_TRUE(result.Value.is_null());
}

// Pairs at 64 and 65 levels and at 1024 and 1025 members show that the limits are inclusive. The
// unclosed array is reported as too deep and not as a syntax error, so depth is judged before the
// parser can complain. In the string case an escaped quote stands between the brackets and the
// braces, and a scan that took it for the end of the string would count the braces. The last text
// is 8 MiB plus two quotes, 8388610 bytes.
INSTANTIATE_TEST_SUITE_P(
    Json, JsonShapeLimits,
    testing::Values(ShapeCase{"ArraysAtTheLimit", Nested(64), true, ""},
                    ShapeCase{"ArraysOneBeyond", Nested(65), false, "nested deeper than 64 levels"},
                    ShapeCase{"ArraysSixtyThousandDeep", Nested(60000), false, "nested deeper than 64 levels"},
                    ShapeCase{"ObjectsAtTheLimit", NestedObjects(64), true, ""},
                    ShapeCase{"ObjectsOneBeyond", NestedObjects(65), false, "nested deeper than 64 levels"},
                    ShapeCase{"UnclosedDeepArray", std::string(100000, '['), false, "nested deeper than 64 levels"},
                    ShapeCase{"BracketsInsideStringsDoNotCount",
                              "[\"" + std::string(500, '[') + "\\\"" + std::string(500, '{') + "\"]", true, ""},
                    ShapeCase{"MembersAtTheLimit", ObjectOfMembers(1024), true, ""},
                    ShapeCase{"MembersOneBeyond", ObjectOfMembers(1025), false, "more than 1024 members"},
                    ShapeCase{"LongArraysHaveNoMemberLimit", "[" + Joined(5000, "0") + "]", true, ""},
                    ShapeCase{"TooManyBytes", "\"" + std::string(8 * 1024 * 1024, 'x') + "\"", false,
                              "bytes is more than"}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.Name; });

TEST(Json, LimitsErrorNamesWhereTheTextGoesBeyondThem) {
    Json::Limits limits;
    limits.MaxDepth = 2;
    EXPECT_EQ(Json::CheckLimits("{\"a\":\n  [[1]]}", "prefs.json", limits),
              "prefs.json:2:4: nested deeper than 2 levels");
    EXPECT_EQ(Json::CheckLimits("[[1]]", "prefs.json", limits), "");
    // Brings back the default depth, because the next text is three levels deep and would fail
    // with the limit of 2.
    limits = Json::Limits{};
    limits.MaxMembers = 2;
    // Each object has two members. The commas inside the inner array and between the two objects
    // do not count.
    EXPECT_EQ(Json::CheckLimits("[{\"a\":1,\"b\":[1,2,3]},{\"c\":1,\"d\":2}]", "p", limits), "");
    EXPECT_EQ(Json::CheckLimits("{\"a\":1,\"b\":2,\"c\":3}", "p", limits), "p:1:13: an object has more than 2 members");
    // Parse applies the limits it is given: the text with three members fails, and the one with
    // two passes.
    EXPECT_FALSE(Json::Parse("{\"a\":1,\"b\":2,\"c\":3}", "p", Json::Keys::AllowDuplicates, limits).Ok);
    EXPECT_TRUE(Json::Parse("{\"a\":1,\"b\":2}", "p", Json::Keys::AllowDuplicates, limits).Ok);
}

}  // namespace
