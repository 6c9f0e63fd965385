/*
 * Checks how JsonReader takes typed fields from a JSON record and gathers the problems it meets. A
 * read does not stop at a bad field: it returns a fallback or an empty value and adds a message,
 * so one pass can report several faults. The messages are built from the file name given to the
 * constructor, the record set by SetRecord, the field and the reason. The tests compare them word
 * for word, so changing the wording means changing the tests.
 */
#include "engine/io/JsonReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>

using namespace ringfort;

namespace {

using nlohmann::ordered_json;
using testing::ElementsAre;

// Shared by the tests and never changed. Big is above 2147483647, the largest 32-bit value; Whole
// is written as a real number but has no fraction; Nothing is present but null.
const ordered_json RECORD = ordered_json::parse(R"({
    "Name": "Archer", "Health": 120, "Big": 5000000000, "Speed": 2.5, "Whole": 3.0,
    "Ranged": true, "Tags": ["a"], "Stats": {"k": 1}, "Nothing": null, "Negative": -4
})");

TEST(JsonReader, ReadsFieldsOfEachType) {
    JsonReader reader("data/units.json");
    EXPECT_EQ(reader.Require<std::string>(RECORD, "Name"), "Archer");
    EXPECT_EQ(reader.Require<int>(RECORD, "Health"), 120);
    EXPECT_EQ(reader.Require<int>(RECORD, "Negative"), -4);
    // 3.0 is taken as an int because no fraction is lost, while 2.5 in Speed is refused as one in
    // the problem table below.
    EXPECT_EQ(reader.Require<int>(RECORD, "Whole"), 3);
    EXPECT_EQ(reader.Require<int64_t>(RECORD, "Big"), 5000000000);
    EXPECT_DOUBLE_EQ(reader.Require<double>(RECORD, "Speed"), 2.5);
    EXPECT_DOUBLE_EQ(reader.Require<double>(RECORD, "Health"), 120.0);
    EXPECT_FLOAT_EQ(reader.Require<float>(RECORD, "Speed"), 2.5f);
    EXPECT_TRUE(reader.Require<bool>(RECORD, "Ranged"));
    EXPECT_EQ(reader.Require<ordered_json>(RECORD, "Stats")["k"], 1);
    // The pointer is null when the field is no array, so this has to stop the test before the next
    // line dereferences it.
    ASSERT_NE(reader.RequireArray(RECORD, "Tags"), nullptr);
    EXPECT_EQ(reader.RequireArray(RECORD, "Tags")->size(), 1u);
    ASSERT_NE(reader.RequireObject(RECORD, "Stats"), nullptr);
    EXPECT_TRUE(reader.Ok()) << reader.Report();
}

TEST(JsonReader, OptionalFallsBackOnlyWhenAbsentOrNull) {
    JsonReader reader("u.json");
    EXPECT_EQ(reader.Optional<int>(RECORD, "Absent", 7), 7);
    EXPECT_EQ(reader.Optional<int>(RECORD, "Nothing", 8), 8);
    EXPECT_EQ(reader.Optional<int>(RECORD, "Health", 9), 120);
    EXPECT_EQ(reader.Optional<std::string>(RECORD, "Absent", "none"), "none");
    EXPECT_TRUE(reader.Ok()) << reader.Report();
    // A field that is present with the wrong type also gives the fallback, but unlike the absent
    // and null fields above it leaves an error, so a typing mistake in the data is not hidden by
    // the default.
    EXPECT_EQ(reader.Optional<int>(RECORD, "Name", 5), 5);
    EXPECT_THAT(reader.Errors(),
                ElementsAre(R"(u.json: field "Name": expected a 32-bit whole number, found string "Archer")"));
}

struct RangeCase {
    std::string Field;
    // Both bounds belong to the range: 120 is accepted with 120 as the upper bound and also with
    // 120 on both sides.
    int Low;
    int High;
    int Expected;
    std::string Problem;  // empty when the value is taken
};

class JsonReaderRanges : public testing::TestWithParam<RangeCase> {};

TEST_P(JsonReaderRanges, RefuseValuesOutsideTheBoundsAndGiveTheFallback) {
    const auto& c = GetParam();
    JsonReader reader("creative.json");
    // The fallback 42 differs from the values in the record, so it is clear which one came back.
    // It lies outside some of the ranges, such as 0 to 10, so the fallback itself is not held to
    // the bounds.
    EXPECT_EQ(reader.OptionalWithin<int>(RECORD, c.Field, 42, c.Low, c.High), c.Expected);
    if (c.Problem.empty()) {
        EXPECT_TRUE(reader.Ok()) << reader.Report();
    } else {
        EXPECT_THAT(reader.Errors(), ElementsAre("creative.json: field \"" + c.Field + "\": " + c.Problem));
    }
}

// Absent and null fields give 42 without an error. Big and Name fail on their type before the
// range is looked at, so their messages speak of a whole number and not of the bounds 0 and 10.
INSTANTIATE_TEST_SUITE_P(
    JsonReader, JsonReaderRanges,
    testing::Values(RangeCase{"Health", 0, 120, 120, ""}, RangeCase{"Health", 120, 120, 120, ""},
                    RangeCase{"Health", 0, 119, 42, "must be between 0 and 119, found 120"},
                    RangeCase{"Negative", 0, 10, 42, "must be between 0 and 10, found -4"},
                    RangeCase{"Absent", 0, 10, 42, ""}, RangeCase{"Nothing", 0, 10, 42, ""},
                    RangeCase{"Big", 0, 10, 42, "expected a 32-bit whole number, found number 5000000000"},
                    RangeCase{"Name", 0, 10, 42, "expected a 32-bit whole number, found string \"Archer\""}));

TEST(JsonReader, RealRangesShowShortBounds) {
    // Zoom is larger than any finite float, about 3.4e38, and so fails the conversion before its
    // range is checked. Huge fits a double and fails only against the bound 1e200.
    const ordered_json record = ordered_json::parse(R"({"Zoom": 1e39, "Speed": 0.5, "Huge": 1e300})");
    JsonReader reader("creative.json");
    EXPECT_FLOAT_EQ(reader.OptionalWithin<float>(record, "Speed", 1.0f, 0.01f, 100.0f), 0.5f);
    EXPECT_FLOAT_EQ(reader.OptionalWithin<float>(record, "Zoom", 10.0f, 0.01f, 100.0f), 10.0f);
    EXPECT_DOUBLE_EQ(reader.OptionalWithin<double>(record, "Huge", 2.0, 0.0, 1e200), 2.0);
    // The same 0.5 that passed above as a float is now below the lower bound 0.75. The message
    // shows the bounds as 0.75 and 1, without trailing zeros.
    EXPECT_DOUBLE_EQ(reader.OptionalWithin<double>(record, "Speed", 2.0, 0.75, 1.0), 2.0);
    EXPECT_THAT(reader.Errors(),
                ElementsAre(R"(creative.json: field "Zoom": expected a number within float range, found number 1e+39)",
                            R"(creative.json: field "Huge": must be between 0 and 1e+200, found 1e+300)",
                            R"(creative.json: field "Speed": must be between 0.75 and 1, found 0.5)"));
}

struct ProblemCase {
    std::string Description;
    // Makes the faulty read on the reader it is given, and may check the returned value as well.
    std::function<void(JsonReader&)> Read;
    std::string Expected;
};

class JsonReaderProblems : public testing::TestWithParam<ProblemCase> {};

TEST_P(JsonReaderProblems, NameFileRecordAndField) {
    JsonReader reader("data/units.json");
    // Set before the read, since a message carries the record that is current when the error is
    // added.
    reader.SetRecord("Archer");
    GetParam().Read(reader);
    EXPECT_FALSE(reader.Ok());
    // ElementsAre with a single entry also demands that one fault gives exactly one message.
    EXPECT_THAT(reader.Errors(), ElementsAre("data/units.json: record \"Archer\": " + GetParam().Expected));
}

// Require treats null as a fault, unlike Optional. A refused read returns 0, an empty string or a
// null pointer in the cases that check it. Messages name the JSON type and then the value, which
// is why a null field reads as "null null". The last case enters through AddError and gets the
// same prefix as the built-in checks.
INSTANTIATE_TEST_SUITE_P(
    JsonReader, JsonReaderProblems,
    testing::Values(
        ProblemCase{"missing", [](JsonReader& r) { EXPECT_EQ(r.Require<int>(RECORD, "Armor"), 0); },
                    R"(field "Armor": missing)"},
        ProblemCase{"fraction", [](JsonReader& r) { r.Require<int>(RECORD, "Speed"); },
                    R"(field "Speed": expected a 32-bit whole number, found number 2.5)"},
        ProblemCase{"too big", [](JsonReader& r) { r.Require<int>(RECORD, "Big"); },
                    R"(field "Big": expected a 32-bit whole number, found number 5000000000)"},
        ProblemCase{"null", [](JsonReader& r) { r.Require<double>(RECORD, "Nothing"); },
                    R"(field "Nothing": expected a number, found null null)"},
        ProblemCase{"bool as string", [](JsonReader& r) { EXPECT_EQ(r.Require<std::string>(RECORD, "Ranged"), ""); },
                    R"(field "Ranged": expected a string, found boolean true)"},
        ProblemCase{"number as bool", [](JsonReader& r) { r.Require<bool>(RECORD, "Health"); },
                    R"(field "Health": expected true or false, found number 120)"},
        ProblemCase{"object as array", [](JsonReader& r) { EXPECT_EQ(r.RequireArray(RECORD, "Stats"), nullptr); },
                    R"(field "Stats": expected an array, found object {"k":1})"},
        ProblemCase{"array as object", [](JsonReader& r) { EXPECT_EQ(r.RequireObject(RECORD, "Tags"), nullptr); },
                    R"(field "Tags": expected an object, found array ["a"])"},
        ProblemCase{"not a record", [](JsonReader& r) { r.Require<int>(ordered_json::array(), "Health"); },
                    R"(field "Health": the record is not an object but array)"},
        ProblemCase{"own check", [](JsonReader& r) { r.AddError("Health", "must be positive"); },
                    R"(field "Health": must be positive)"}));

TEST(JsonReader, CollectsEveryProblemAcrossRecords) {
    JsonReader reader("data/units.json");
    reader.SetRecord("Archer");
    reader.Require<int>(RECORD, "Armor");
    reader.SetRecord("Knight");
    reader.Require<std::string>(RECORD, "Health");
    // An empty record name removes the record part from later messages, and the empty field name
    // in the next call removes the field part, which leaves only the file and the text.
    reader.SetRecord("");
    reader.AddError("", "no units");
    EXPECT_THAT(reader.Errors(),
                ElementsAre(R"(data/units.json: record "Archer": field "Armor": missing)",
                            R"(data/units.json: record "Knight": field "Health": expected a string, found number 120)",
                            "data/units.json: no units"));
    // Report ends every message with a line break, including the last one.
    EXPECT_EQ(reader.Report(), reader.Errors()[0] + "\n" + reader.Errors()[1] + "\n" + reader.Errors()[2] + "\n");
}

TEST(JsonReader, ShortensLongValuesInMessages) {
    ordered_json record = {{"Text", std::string(200, 'x')}};
    JsonReader reader("f.json");
    reader.Require<int>(record, "Text");
    ASSERT_EQ(reader.Errors().size(), 1u);
    // The value alone has 200 characters, so a total below 120 is possible only if it was cut; the
    // dots at the end mark the cut.
    EXPECT_LT(reader.Errors()[0].size(), 120u);
    EXPECT_THAT(reader.Errors()[0], testing::EndsWith("..."));
}

}  // namespace
