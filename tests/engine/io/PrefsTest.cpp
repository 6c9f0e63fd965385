/*
 * Exercises a key-value store that lives in one JSON file. The tests set values in memory, call
 * Save, then build a second Prefs on the same path to see what really reached the disk. The damage
 * tests overwrite the file through the folder helper between two objects and check which copy is
 * loaded and what is reported. Every test has its own temporary folder, so the tests share no
 * state and can run in any order.
 */
#include "engine/io/Prefs.h"

#include "TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ringfort;

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

TEST(Prefs, KeepsValuesOfEachTypeAcrossSaveAndReload) {
    TempFolder folder;
    {
        // The inner scope ends this object before the second one opens the file, so the later
        // checks can only see what was written to disk.
        Prefs prefs(folder / "prefs.json");
        // The value is itself JSON text, so its quotes have to be escaped on writing and restored
        // on reading. The text "null" on the next line must likewise come back as a string and not
        // as a JSON null.
        prefs.SetString("settings", R"({"IsSoundMuted":true,"IsVibrateMuted":false})");
        prefs.SetString("settings_hash", "null");
        prefs.SetInt("runs", -42);
        prefs.SetInt("max", std::numeric_limits<int>::max());
        EXPECT_TRUE(prefs.SetFloat("volume", 0.1f));
        // The smallest positive float, about 1.4e-45, is lost if the text has too few digits or if
        // the value is flushed to zero.
        EXPECT_TRUE(prefs.SetFloat("tiny", std::numeric_limits<float>::denorm_min()));
        ASSERT_TRUE(prefs.Save()) << prefs.LastError();
    }
    Prefs reloaded(folder / "prefs.json");
    EXPECT_THAT(reloaded.LastLoadProblem(), IsEmpty());
    EXPECT_EQ(reloaded.GetString("settings"), R"({"IsSoundMuted":true,"IsVibrateMuted":false})");
    EXPECT_EQ(reloaded.GetString("settings_hash"), "null");
    EXPECT_EQ(reloaded.GetInt("runs"), -42);
    EXPECT_EQ(reloaded.GetInt("max"), std::numeric_limits<int>::max());
    // Floats come back bit for bit.
    EXPECT_EQ(reloaded.GetFloat("volume"), 0.1f);
    EXPECT_EQ(reloaded.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
}

TEST(Prefs, ChangesStayInMemoryUntilSaved) {
    TempFolder folder;
    Prefs prefs(folder / "prefs.json");
    prefs.SetInt("a", 1);
    EXPECT_EQ(prefs.GetInt("a"), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json"));
    // A temporary second object reads the disk, while the first still holds the change in memory.
    EXPECT_FALSE(Prefs(folder / "prefs.json").HasKey("a"));
    ASSERT_TRUE(prefs.Save());
    EXPECT_TRUE(Prefs(folder / "prefs.json").HasKey("a"));
}

// Expected results of the three getters for one stored value. The fallbacks are "fallback", -1 and
// -1.0f, so a field equal to its fallback means the getter refused the value.
struct TypeMismatchCase {
    std::string Stored;  // JSON value text
    std::string AsString;
    int AsInt;
    float AsFloat;
};

class PrefsReadsByType : public testing::TestWithParam<TypeMismatchCase> {};

TEST_P(PrefsReadsByType, GiveTheFallbackForOtherTypes) {
    const auto& c = GetParam();
    TempFolder folder;
    // The text is pasted in raw, so a string case has to carry its own quotes: "5" in quotes gives
    // {"k":"5"}, while a bare 5 gives {"k":5}.
    folder.Put("prefs.json", "{\"k\":" + c.Stored + "}");
    Prefs prefs(folder / "prefs.json");
    // Without this check a failed load would also produce fallbacks and could pass for a type
    // mismatch.
    ASSERT_THAT(prefs.LastLoadProblem(), IsEmpty());
    EXPECT_TRUE(prefs.HasKey("k"));
    EXPECT_EQ(prefs.GetString("k", "fallback"), c.AsString);
    EXPECT_EQ(prefs.GetInt("k", -1), c.AsInt);
    EXPECT_EQ(prefs.GetFloat("k", -1.0f), c.AsFloat);
}

// Range matters as well as type: 3000000000 is above the int limit of 2147483647, so GetInt falls
// back while GetFloat gives 3e9. 1e39 is above the float limit of about 3.4e38, so GetFloat falls
// back too.
INSTANTIATE_TEST_SUITE_P(Prefs, PrefsReadsByType,
                         testing::Values(TypeMismatchCase{"\"5\"", "5", -1, -1.0f},
                                         TypeMismatchCase{"5", "fallback", 5, 5.0f},
                                         TypeMismatchCase{"2.5", "fallback", -1, 2.5f},
                                         TypeMismatchCase{"true", "fallback", -1, -1.0f},
                                         TypeMismatchCase{"null", "fallback", -1, -1.0f},
                                         TypeMismatchCase{"3000000000", "fallback", -1, 3e9f},  // beyond int
                                         TypeMismatchCase{"18446744073709551615", "fallback", -1, 1.8446744e19f},
                                         TypeMismatchCase{"-3000000000", "fallback", -1, -3e9f},
                                         TypeMismatchCase{"1e39", "fallback", -1, -1.0f},  // beyond float: no infinity
                                         TypeMismatchCase{"-1e300", "fallback", -1, -1.0f}));

TEST(Prefs, MissingKeysGiveFallbacks) {
    TempFolder folder;
    Prefs prefs(folder / "prefs.json");
    EXPECT_FALSE(prefs.HasKey("nope"));
    EXPECT_EQ(prefs.GetString("nope"), "");
    EXPECT_EQ(prefs.GetString("nope", "x"), "x");
    EXPECT_EQ(prefs.GetInt("nope", 3), 3);
    EXPECT_EQ(prefs.GetFloat("nope", 1.5f), 1.5f);
}

TEST(Prefs, SettingReplacesTheValueAndItsType) {
    TempFolder folder;
    Prefs prefs(folder / "prefs.json");
    prefs.SetInt("k", 4);
    prefs.SetString("k", "text");
    EXPECT_EQ(prefs.GetInt("k", -1), -1);
    EXPECT_EQ(prefs.GetString("k"), "text");
}

TEST(Prefs, RefusesFloatsJsonCannotHold) {
    TempFolder folder;
    Prefs prefs(folder / "prefs.json");
    // A good value goes in first, so the last check shows that a refused write leaves the old
    // value in place.
    ASSERT_TRUE(prefs.SetFloat("k", 1.0f));
    EXPECT_FALSE(prefs.SetFloat("k", std::nanf("")));
    EXPECT_FALSE(prefs.SetFloat("k", std::numeric_limits<float>::infinity()));
    EXPECT_EQ(prefs.GetFloat("k"), 1.0f);
}

TEST(Prefs, DeletesKeysAndEverything) {
    TempFolder folder;
    Prefs prefs(folder / "prefs.json");
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    prefs.DeleteKey("a");
    prefs.DeleteKey("never-there");
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_TRUE(prefs.HasKey("b"));
    ASSERT_TRUE(prefs.Save());
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("b"));
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(Prefs(folder / "prefs.json").HasKey("b"));
    // The comparison is on the exact bytes, so an emptied store is written without spaces or a
    // final newline.
    EXPECT_EQ(folder.Get("prefs.json"), "{}");
}

TEST(Prefs, DamagedFileIsKeptAsideAndTheBackupUsedWithALogLine) {
    TempFolder folder;
    {
        Prefs prefs(folder / "prefs.json");
        prefs.SetInt("volume", 1);
        // The first save writes 1 and the second writes 2, which leaves 1 in the previous copy.
        // After the damage the expected value is therefore 1, neither the lost 2 nor the torn 3.
        ASSERT_TRUE(prefs.Save());
        prefs.SetInt("volume", 2);
        ASSERT_TRUE(prefs.Save());
    }
    folder.Put("prefs.json", "{\"volume\": 3");  // torn by something outside our control
    // Capturing has to start before the constructor runs, because loading and its log line happen
    // there.
    testing::internal::CaptureStderr();
    Prefs prefs(folder / "prefs.json");
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(prefs.GetInt("volume"), 1);
    EXPECT_THAT(prefs.LastLoadProblem(), HasSubstr("prefs.json"));
    EXPECT_THAT(log, HasSubstr(prefs.LastLoadProblem()));
    // Counts entries whose name starts with the damaged prefix and whose bytes equal the torn
    // text, so a renamed but altered file would not count.
    int keptAside = 0;
    for (const auto& name : folder.Entries())
        keptAside += name.rfind("prefs.json.damaged-", 0) == 0 && folder.Get(name) == "{\"volume\": 3" ? 1 : 0;
    EXPECT_EQ(keptAside, 1);
}

TEST(Prefs, AFileNestedTooDeeplyIsTreatedAsDamaged) {
    TempFolder folder;
    {
        Prefs prefs(folder / "prefs.json");
        prefs.SetInt("volume", 1);
        ASSERT_TRUE(prefs.Save());
        // The second save puts the value into the previous copy as well, which is what the load
        // below falls back to.
        ASSERT_TRUE(prefs.Save());
    }
    // The brackets balance and the text is valid JSON, so only its depth can make it fail. The 2
    // would show up if the file were accepted.
    const std::string deep = "{\"volume\": 2, \"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    folder.Put("prefs.json", deep);
    testing::internal::CaptureStderr();
    Prefs prefs(folder / "prefs.json");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(prefs.GetInt("volume"), 1) << "the previous copy is used";
    EXPECT_THAT(prefs.LastLoadProblem(), HasSubstr("nested deeper than"));
    EXPECT_TRUE(prefs.Save()) << "and saving afterwards works";
}

TEST(Prefs, SaveFailureIsReported) {
    TempFolder folder;
    // The folder "gone" is never created, so there is nowhere to write the file.
    Prefs prefs(folder / "gone" / "prefs.json");
    prefs.SetInt("a", 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_THAT(prefs.LastError(), HasSubstr("prefs.json"));
}

}  // namespace
