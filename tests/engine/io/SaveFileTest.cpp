/*
 * Exercises a store of JSON records that are kept by key in one file and written by each Save
 * call. Most tests save through one object and read through another on the same path, which
 * separates what is on disk from what is in memory. Records also travel as bytes through ToBytes
 * and FromBytes, and field order has to survive both routes. The last tests put broken content in
 * the file and check the fallback, the message and the copy kept aside.
 */
#include "engine/io/SaveFile.h"

#include "TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace ringfort;

namespace {

using nlohmann::ordered_json;
using testing::HasSubstr;
using testing::IsEmpty;

// Both the outer fields and the nested ones, Damage before Attack, are out of alphabetical order,
// so a container that sorts its keys would change the dumped text.
ordered_json Profile() {
    // Declared order, deliberately not alphabetical.
    return ordered_json{
        {"UserId", "u1"},   {"Nickname", "Player"},      {"Gem", 15},
        {"CurrentTier", 1}, {"SelectedCards", {"None"}}, {"WorkshopUpgradeDataLevels", {{"Damage", 0}, {"Attack", 2}}}};
}

TEST(SaveFile, StoresRecordsByKeyAcrossReloads) {
    TempFolder folder;
    {
        SaveFile save(folder / "save.json");
        EXPECT_FALSE(save.HasKey("current_user"));
        // Reading an absent key gives an empty optional, also when the file does not exist yet.
        EXPECT_FALSE(save.Load("current_user").has_value());
        ASSERT_TRUE(save.Save("current_user", Profile())) << save.LastError();
        ASSERT_TRUE(save.Save("other", ordered_json{{"x", 1}}));
        EXPECT_TRUE(save.HasKey("current_user"));
    }
    SaveFile reloaded(folder / "save.json");
    EXPECT_THAT(reloaded.LastLoadProblem(), IsEmpty());
    ASSERT_TRUE(reloaded.Load("current_user").has_value());
    // Comparing dumped text checks the order of the fields as well as their values.
    EXPECT_EQ(reloaded.Load("current_user")->dump(), Profile().dump());
    EXPECT_EQ(reloaded.Load("other")->at("x"), 1);
}

TEST(SaveFile, SaveWritesAtOnceAndReplacesTheRecord) {
    TempFolder folder;
    SaveFile save(folder / "save.json");
    ASSERT_TRUE(save.Save("current_user", Profile()));
    // The first object is still alive here, so the record must have been written by Save and not
    // by a destructor.
    EXPECT_TRUE(SaveFile(folder / "save.json").HasKey("current_user"));
    ASSERT_TRUE(save.Save("current_user", ordered_json{{"UserId", "u2"}}));
    auto loaded = SaveFile(folder / "save.json").Load("current_user");
    ASSERT_TRUE(loaded.has_value());
    // The exact text shows that the old record was replaced and not merged: Nickname, Gem and the
    // other fields are gone.
    EXPECT_EQ(loaded->dump(), R"({"UserId":"u2"})");
}

TEST(SaveFile, DeleteKeyRemovesFromTheFile) {
    TempFolder folder;
    SaveFile save(folder / "save.json");
    ASSERT_TRUE(save.Save("a", 1));
    ASSERT_TRUE(save.Save("b", 2));
    EXPECT_TRUE(save.DeleteKey("a"));
    // Deleting a key that is absent counts as success.
    EXPECT_TRUE(save.DeleteKey("never-there"));
    EXPECT_FALSE(save.HasKey("a"));
    SaveFile reloaded(folder / "save.json");
    EXPECT_FALSE(reloaded.HasKey("a"));
    EXPECT_TRUE(reloaded.HasKey("b"));
}

TEST(SaveFile, BytesAreTheRecordAsWrittenInTheFile) {
    TempFolder folder;
    SaveFile save(folder / "save.json");
    ASSERT_TRUE(save.Save("current_user", Profile()));
    auto bytes = save.ToBytes("current_user");
    ASSERT_TRUE(bytes.has_value());
    // The bytes must follow the key and colon directly, so the file is compact, with no space or
    // indentation around the record.
    EXPECT_THAT(folder.Get("save.json"), HasSubstr("\"current_user\":" + *bytes));
    EXPECT_EQ(*bytes, Profile().dump());
    EXPECT_FALSE(save.ToBytes("absent").has_value());
}

TEST(SaveFile, BytesRoundTripKeepingFieldOrder) {
    TempFolder folder;
    SaveFile save(folder / "save.json");
    ordered_json record = Profile();
    // Covers a two-byte UTF-8 character, quotes, a backslash and a newline. The hex escape ends
    // after a9 because the letter l is not a hex digit.
    record["Note"] = "h\xc3\xa9llo \"quoted\" \\ \n";
    ASSERT_TRUE(save.Save("current_user", record));
    auto back = SaveFile::FromBytes(*save.ToBytes("current_user"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, record);
    std::vector<std::string> keys;
    for (const auto& item : back->items()) keys.push_back(item.key());
    EXPECT_THAT(keys, testing::ElementsAre("UserId", "Nickname", "Gem", "CurrentTier", "SelectedCards",
                                           "WorkshopUpgradeDataLevels", "Note"));
}

TEST(SaveFile, FromBytesRejectsWhatIsNotJson) {
    std::string error;
    EXPECT_FALSE(SaveFile::FromBytes("{\"UserId\":", error).has_value());
    EXPECT_THAT(error, HasSubstr("1:11"));
    EXPECT_FALSE(SaveFile::FromBytes("").has_value());
    EXPECT_FALSE(SaveFile::FromBytes("\x01\x02").has_value());
}

TEST(SaveFile, DamagedFileFallsBackToThePreviousCopyAndSaysSo) {
    TempFolder folder;
    {
        SaveFile save(folder / "save.json");
        ASSERT_TRUE(save.Save("current_user", ordered_json{{"Gem", 10}}));
        // This save moves the record with 10 into the previous copy, so 10 is the value expected
        // after the damage.
        ASSERT_TRUE(save.Save("current_user", ordered_json{{"Gem", 20}}));
    }
    // The explicit length is needed: built from the literal alone, the string would stop at the
    // first zero byte and be empty.
    folder.Put("save.json", std::string("\0\0\0\0", 4));
    SaveFile save(folder / "save.json");
    ASSERT_TRUE(save.Load("current_user").has_value());
    EXPECT_EQ(save.Load("current_user")->at("Gem"), 10);
    EXPECT_THAT(save.LastLoadProblem(), HasSubstr((folder / "save.json").string()));
    EXPECT_THAT(save.LastLoadProblem(), HasSubstr("save.json.damaged-"));
    EXPECT_THAT(save.LastLoadProblem(), HasSubstr("previous copy"));
}

TEST(SaveFile, DamagedFileWithoutAnyGoodCopyIsStillKept) {
    TempFolder folder;
    // The text is cut off inside the record, and nothing was saved in this new folder before, so
    // there is no previous copy to use.
    folder.Put("save.json", "{\"current_user\": {\"Gem\": 9");
    SaveFile save(folder / "save.json");
    EXPECT_FALSE(save.HasKey("current_user"));
    EXPECT_THAT(save.LastLoadProblem(), HasSubstr("starting empty"));
    // A fresh profile saved now must not destroy what was kept aside.
    ASSERT_TRUE(save.Save("current_user", Profile()));
    // Saving twice replaces both the file and its previous copy, so the damaged bytes survive only
    // if they were put somewhere else.
    ASSERT_TRUE(save.Save("current_user", Profile()));
    int kept = 0;
    // The search goes by content over all entries, so it does not depend on the name given to the
    // kept file.
    for (const auto& name : folder.Entries()) kept += folder.Get(name) == "{\"current_user\": {\"Gem\": 9" ? 1 : 0;
    EXPECT_EQ(kept, 1);
}

}  // namespace
