/*
 * Checks how JsonObjectFile loads and saves one JSON object with a backup beside it. The recovery
 * table puts a main file, a backup, both or neither into a temporary folder, calls Load, and
 * compares the object, its source, the problem text and the files set aside. The remaining tests
 * cover the written format, how the backup moves on over several saves, and a save that fails.
 */
#include "engine/io/JsonObjectFile.h"

#include "TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

using namespace ringfort;

namespace {

using nlohmann::ordered_json;
using testing::HasSubstr;
using testing::IsEmpty;

// Written without spaces, so the same text can serve as file content and as the expected result of
// dump().
const std::string GOOD = R"({"current":1})";
const std::string OLDER = R"({"older":2})";

struct RecoveryCase {
    // Becomes part of the test's name, so it may hold only letters and digits and must be unique
    // in the table.
    std::string Name;
    std::optional<std::string> Main;  // nullopt: no such file
    std::optional<std::string> Backup;
    std::string ExpectedObject;
    bool FromBackup;
    std::vector<std::string> ProblemMentions;  // empty: no problem reported
    int MainKeptAside;                         // files named save.json.damaged-*
    int BackupKeptAside;                       // files named save.json.bak.damaged-*
};

// googletest finds this overload by the argument's type and prints the short name instead of the
// raw bytes of the struct.
void PrintTo(const RecoveryCase& c, std::ostream* out) { *out << c.Name; }

int CountWithPrefix(const TempFolder& folder, const std::string& prefix) {
    int count = 0;
    // rfind with position 0 looks only at the start of the name, so this is a prefix test. The two
    // prefixes used below cannot match the same file, because one continues with damaged and the
    // other with bak.
    for (const auto& name : folder.Entries()) count += name.rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
}

class JsonObjectFileRecovery : public testing::TestWithParam<RecoveryCase> {};

TEST_P(JsonObjectFileRecovery, UsesTheBestCopyAndKeepsDamagedOnes) {
    const auto& c = GetParam();
    TempFolder folder;
    // A nullopt copy is not written at all, which keeps a missing file distinct from one that
    // exists but holds nothing.
    if (c.Main) folder.Put("save.json", *c.Main);
    if (c.Backup) folder.Put("save.json.bak", *c.Backup);

    JsonObjectFile file(folder / "save.json");
    auto loaded = file.Load();

    EXPECT_EQ(loaded.Object.dump(), c.ExpectedObject);
    EXPECT_EQ(loaded.FromBackup, c.FromBackup);
    // Needed because the loop below checks nothing for an empty list, so an unexpected problem
    // would otherwise go unnoticed.
    if (c.ProblemMentions.empty()) {
        EXPECT_THAT(loaded.Problem, IsEmpty());
    }
    for (const auto& mention : c.ProblemMentions) EXPECT_THAT(loaded.Problem, HasSubstr(mention));
    EXPECT_EQ(CountWithPrefix(folder, "save.json.damaged-"), c.MainKeptAside);
    EXPECT_EQ(CountWithPrefix(folder, "save.json.bak.damaged-"), c.BackupKeptAside);
    // Whatever was kept aside still holds the original bytes.
    for (const auto& name : folder.Entries()) {
        if (name.rfind("save.json.damaged-", 0) == 0) {
            EXPECT_EQ(folder.Get(name), *c.Main);
        }
        if (name.rfind("save.json.bak.damaged-", 0) == 0) {
            EXPECT_EQ(folder.Get(name), *c.Backup);
        }
    }
}

// Positions are line and column from 1. The cut-off object is 11 characters long, so its error is
// at column 12, just past the end; the text {{ fails at its second brace, column 2. A missing main
// file is reported when a backup exists, good or damaged, but not when neither file is there,
// which is simply a first start. FromBackup is true only if the backup really supplied the object.
INSTANTIATE_TEST_SUITE_P(
    JsonObjectFile, JsonObjectFileRecovery,
    testing::Values(RecoveryCase{"NothingYet", std::nullopt, std::nullopt, "{}", false, {}, 0, 0},
                    RecoveryCase{"GoodFile", GOOD, OLDER, GOOD, false, {}, 0, 0},
                    RecoveryCase{"DamagedWithGoodBackup",
                                 R"({"current":)",
                                 OLDER,
                                 OLDER,
                                 true,
                                 {"save.json:1:12", "save.json.damaged-", "using the previous copy", "save.json.bak"},
                                 1,
                                 0},
                    RecoveryCase{"EmptyFile", "", OLDER, OLDER, true, {"save.json:1:1"}, 1, 0},
                    RecoveryCase{
                        "NotAnObject", "[1,2]", OLDER, OLDER, true, {"holds array instead of an object"}, 1, 0},
                    RecoveryCase{"DamagedWithoutBackup",
                                 "garbage",
                                 std::nullopt,
                                 "{}",
                                 false,
                                 {"save.json:1:1", "no previous copy", "starting empty"},
                                 1,
                                 0},
                    RecoveryCase{"BothDamaged",
                                 "garbage",
                                 "{{",
                                 "{}",
                                 false,
                                 {"save.json:1:1", "save.json.bak:1:2", "unusable too", "starting empty"},
                                 1,
                                 1},
                    RecoveryCase{"MissingWithGoodBackup",
                                 std::nullopt,
                                 OLDER,
                                 OLDER,
                                 true,
                                 {"save.json is missing", "using the previous copy"},
                                 0,
                                 0},
                    RecoveryCase{"MissingWithDamagedBackup",
                                 std::nullopt,
                                 "nope",
                                 "{}",
                                 false,
                                 {"save.json is missing", "unusable too"},
                                 0,
                                 1}),
    [](const testing::TestParamInfo<RecoveryCase>& info) { return info.param.Name; });

TEST(JsonObjectFile, SavesCompactlyInFieldOrder) {
    TempFolder folder;
    JsonObjectFile file(folder / "save.json");
    // The keys are deliberately not in alphabetical order, at both levels, so sorting them would
    // change the saved text.
    ordered_json object = {{"z", 1}, {"a", {{"y", true}, {"b", nullptr}}}};
    ASSERT_TRUE(file.Save(object)) << file.LastError();
    EXPECT_EQ(folder.Get("save.json"), R"({"z":1,"a":{"y":true,"b":null}})");
    EXPECT_EQ(file.Load().Object, object);
}

TEST(JsonObjectFile, RecoveredBackupSurvivesTheNextSaves) {
    TempFolder folder;
    folder.Put("save.json", "damaged");
    folder.Put("save.json.bak", OLDER);
    JsonObjectFile file(folder / "save.json");
    // Load has to come before the saves: it finds the damage and recovers from the backup, and
    // that is the state the first save must respect.
    ASSERT_TRUE(file.Load().FromBackup);

    ASSERT_TRUE(file.Save(ordered_json{{"first", 1}}));
    // The good copy we recovered from is still the backup, not overwritten by the first save.
    EXPECT_EQ(folder.Get("save.json.bak"), OLDER);
    // By now save.json holds a good object, so this save may replace the backup: first moves to
    // save.json.bak and second becomes the main file.
    ASSERT_TRUE(file.Save(ordered_json{{"second", 2}}));
    EXPECT_EQ(folder.Get("save.json.bak"), R"({"first":1})");
    EXPECT_EQ(file.Load().Object.dump(), R"({"second":2})");
    EXPECT_THAT(file.Load().Problem, IsEmpty());
}

TEST(JsonObjectFile, SaveFailureIsReported) {
    TempFolder folder;
    // The parent folder does not exist and Save does not create it, so it returns false and leaves
    // a reason naming the file in LastError.
    JsonObjectFile file(folder / "missing-folder" / "save.json");
    EXPECT_FALSE(file.Save(ordered_json::object()));
    EXPECT_THAT(file.LastError(), HasSubstr("save.json"));
}

}  // namespace
