/*
 * Checks the daily backups kept beside the profile's save file: one per day, the five newest,
 * listed newest first and only if they load. KeepDaily() backs up the save file unless the day
 * already has a readable backup, while Keep() writes the profile it is given and replaces the
 * day's backup. The tests work on real files in a temporary folder and pass in the moment as Unix
 * seconds, so the outcome does not depend on the date they run.
 */
#include "game/systems/profile/ProfileBackups.h"

#include "engine/io/Json.h"
#include "game/rules/profile/BackupSchedule.h"
#include "tests/engine/io/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ringfort;

namespace {

constexpr int DAY = 86400;
// Midnight UTC at the start of 2027-01-04, so adding up to DAY - 1 stays on that day.
constexpr int JAN_4_2027 = 1799020800;

class ProfileBackupsTest : public ::testing::Test {
protected:
    // Writes a profile with gems as the save file, as the profile's controller would.
    void Save(int gems) const {
        User user;
        // The gem count is the mark by which the tests tell one backup from another.
        user.Gem = gems;
        nlohmann::ordered_json file;
        file["current_user"] = user.ToJson();
        folder.Put("profile.save", Json::Dump(file));
    }
    std::vector<int> ListedGems() const {
        std::vector<int> gems;
        for (const ProfileBackup& backup : backups.List()) gems.push_back(backup.Profile.Gem);
        return gems;
    }
    std::vector<std::string> ListedDays() const {
        std::vector<std::string> days;
        for (const ProfileBackup& backup : backups.List()) days.push_back(backup.Day);
        return days;
    }
    std::size_t BackupFiles() const {
        // Counts by file name alone, so it also sees files that List() leaves out because they do
        // not load.
        auto names = folder.Entries();
        return std::count_if(names.begin(), names.end(),
                             [](const std::string& name) { return name.find("-backup-") != std::string::npos; });
    }

    TempFolder folder;
    // Must stay below folder, whose path its initializer uses.
    ProfileBackups backups{folder / "profile.save"};
};

TEST_F(ProfileBackupsTest, SixDaysOfSavesKeepTheFiveNewest) {
    for (int day = 0; day < 6; ++day) {
        Save(day + 1);
        EXPECT_TRUE(backups.KeepDaily(JAN_4_2027 + day * DAY)) << day;
    }
    // The sixth save, on 2027-01-09, pushed out the first, which was from 2027-01-04 and held 1
    // gem.
    EXPECT_EQ(ListedDays(),
              (std::vector<std::string>{"2027-01-09", "2027-01-08", "2027-01-07", "2027-01-06", "2027-01-05"}));
    EXPECT_EQ(ListedGems(), (std::vector<int>{6, 5, 4, 3, 2}));
    // The list could merely leave the oldest one out; the count shows that its file is gone.
    EXPECT_EQ(BackupFiles(), 5u);
}

TEST_F(ProfileBackupsTest, TwoSavesOnOneDayLeaveOneBackup) {
    Save(1);
    EXPECT_TRUE(backups.KeepDaily(JAN_4_2027 + 60));
    Save(2);
    // This is 86399 s after midnight, the day's last second. False here means that nothing was
    // written, not that something went wrong.
    EXPECT_FALSE(backups.KeepDaily(JAN_4_2027 + DAY - 1)) << "the day has its backup";
    EXPECT_EQ(ListedGems(), std::vector<int>{1});
    // Before a profile is replaced, the one it replaces takes the day's place.
    User replaced;
    replaced.Gem = 3;
    ASSERT_TRUE(backups.Keep(replaced, JAN_4_2027 + 120)) << backups.LastError();
    EXPECT_EQ(ListedGems(), std::vector<int>{3});
    // The full listing also shows that replacing a backup leaves no further file in the folder.
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"profile-backup-2027-01-04.save", "profile.save"}));
}

TEST_F(ProfileBackupsTest, DamagedOrForeignBackupsAreNotOfferedAndDoNotCount) {
    Save(7);
    ASSERT_TRUE(backups.KeepDaily(JAN_4_2027));
    // Builds the file names as the backups do, so the next three files are turned down for their
    // content: cut-off JSON, no current_user, and a gem count that is text. The fourth is the
    // reverse, a good profile under a name that holds no day.
    BackupSchedule schedule("profile.save");
    folder.Put(schedule.FileName("2027-01-01"), "{\"current_user\": {\"Gem\": 4");  // cut short
    folder.Put(schedule.FileName("2027-01-02"), "{\"other_key\": {}}");
    folder.Put(schedule.FileName("2027-01-03"), "{\"current_user\": {\"Gem\": \"x\", \"Crown\": 0}}");
    folder.Put("profile-backup-notaday.save", Json::Dump(nlohmann::ordered_json::parse(folder.Get("profile.save"))));
    EXPECT_EQ(ListedDays(), std::vector<std::string>{"2027-01-04"});
    // A damaged file in today's place does not stand for today's backup.
    folder.Put(schedule.FileName("2027-01-05"), "garbage");
    Save(8);
    EXPECT_TRUE(backups.KeepDaily(JAN_4_2027 + DAY));
    EXPECT_EQ(ListedGems(), (std::vector<int>{8, 7}));
}

TEST_F(ProfileBackupsTest, ASaveFileThatDoesNotLoadIsNotBackedUp) {
    folder.Put("profile.save", "{\"current_user\": {\"Gem\": 3,");
    EXPECT_FALSE(backups.KeepDaily(JAN_4_2027));
    // The refusal leaves no file behind, so the day's place stays free.
    EXPECT_EQ(BackupFiles(), 0u);
    EXPECT_FALSE(backups.KeepDaily(JAN_4_2027)) << "no save file at all";
}

TEST_F(ProfileBackupsTest, AFailedBackupLeavesTheProfileAlone) {
    Save(5);
    std::string before = folder.Get("profile.save");
    // A directory under the backup's name stands in the way of the write, which brings about the
    // failure without relying on file permissions.
    std::filesystem::create_directory(folder / BackupSchedule("profile.save").FileName("2027-01-04"));
    User replaced;
    EXPECT_FALSE(backups.Keep(replaced, JAN_4_2027));
    EXPECT_FALSE(backups.LastError().empty());
    EXPECT_FALSE(backups.KeepDaily(JAN_4_2027));
    // The save file must be the same byte for byte, even after both ways of making a backup have
    // failed.
    EXPECT_EQ(folder.Get("profile.save"), before);
    EXPECT_TRUE(backups.List().empty());
}

TEST_F(ProfileBackupsTest, ABackupReadsBackAsTheProfileItHolds) {
    User user;
    user.Gem = 12;
    user.HighestWaves = {33};
    ASSERT_TRUE(backups.Keep(user, JAN_4_2027));
    auto listed = backups.List();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].Path, folder / "profile-backup-2027-01-04.save");
    auto read = backups.Read(listed[0].Path);
    ASSERT_TRUE(read);
    // Comparing the whole JSON would show a loss in any field that is saved, not just in the two
    // set above.
    EXPECT_EQ(read->ToJson(), user.ToJson());
    // A missing file gives an empty result and not an exception.
    EXPECT_FALSE(backups.Read(folder / "absent.save"));
}

}  // namespace
