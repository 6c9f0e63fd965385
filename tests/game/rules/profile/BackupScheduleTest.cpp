/*
 * Checks how a schedule turns a save file's name into dated backup names, reads the day back out
 * of such a name, and chooses which backups to delete. FileName and DayOf mirror each other, so a
 * file found on disk counts as a backup only if its name has the exact form FileName makes.
 * ToRemove works on days and a good-or-damaged flag alone, so the tests need no real files.
 */
#include "game/rules/profile/BackupSchedule.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ringfort;

namespace {

TEST(BackupScheduleTest, NamesABackupAfterItsSaveFileAndDay) {
    BackupSchedule schedule("profile.save");
    // The day goes in before the extension, so the extension stays last; a save name without a
    // dot, as in the next case, simply ends with the day.
    EXPECT_EQ(schedule.FileName("2027-01-04"), "profile-backup-2027-01-04.save");
    EXPECT_EQ(BackupSchedule("save").FileName("2027-01-04"), "save-backup-2027-01-04");
    EXPECT_EQ(BackupSchedule::Day(0), "1970-01-01");
    // 1799020800 is 20822 whole days of 86400 seconds, so it is midnight UTC, and one second less
    // must still give the day before.
    EXPECT_EQ(BackupSchedule::Day(1799020800 - 1), "2027-01-03");
    EXPECT_EQ(BackupSchedule::Day(1799020800), "2027-01-04");
}

TEST(BackupScheduleTest, OnlyItsOwnNamesAreTakenForBackups) {
    BackupSchedule schedule("profile.save");
    struct Case {
        const char* Name;
        std::optional<std::string> Day;
    };
    // The near misses cover leftovers with an added suffix, month 13, day 00, a one-digit month, a
    // path in place of the day, and another save's prefix.
    for (const Case& c :
         {Case{"profile-backup-2027-01-04.save", "2027-01-04"}, Case{"profile-backup-1999-12-31.save", "1999-12-31"},
          Case{"profile-backup-2027-01-04.save.bak", std::nullopt},
          Case{"profile-backup-2027-01-04.save.tmp-new-1-abc", std::nullopt},
          Case{"profile-backup-2027-13-04.save", std::nullopt}, Case{"profile-backup-2027-01-00.save", std::nullopt},
          Case{"profile-backup-2027-1-04.save", std::nullopt}, Case{"profile-backup-2027-01-4x.save", std::nullopt},
          Case{"profile-backup-../../x.save", std::nullopt}, Case{"other-backup-2027-01-04.save", std::nullopt},
          Case{"profile.save", std::nullopt}, Case{"profile.save.bak", std::nullopt}})
        EXPECT_EQ(schedule.DayOf(c.Name), c.Day) << c.Name;
}

std::vector<std::string> Sorted(std::vector<std::string> days) {
    std::sort(days.begin(), days.end());
    return days;
}

TEST(BackupScheduleTest, TheFiveNewestGoodBackupsStayAndOlderFilesGo) {
    using E = BackupSchedule::Entry;
    struct Case {
        const char* What;
        std::vector<E> Entries;
        std::vector<std::string> Removed;
    };
    // The fifth newest good entry sets the limit, and whatever is older goes. With d3 damaged, the
    // good ones are d6, d5, d4, d2 and d1, so nothing is older than d1 and d3 stays too.
    for (const Case& c :
         std::vector<Case>{{"five", {{"d1", true}, {"d2", true}, {"d3", true}, {"d4", true}, {"d5", true}}, {}},
                           {"six days, in any order",
                            {{"d4", true}, {"d6", true}, {"d1", true}, {"d3", true}, {"d5", true}, {"d2", true}},
                            {"d1"}},
                           {"eight",
                            {{"d1", true},
                             {"d2", true},
                             {"d3", true},
                             {"d4", true},
                             {"d5", true},
                             {"d6", true},
                             {"d7", true},
                             {"d8", true}},
                            {"d1", "d2", "d3"}},
                           {"a damaged one does not count among the five",
                            {{"d1", true}, {"d2", true}, {"d3", false}, {"d4", true}, {"d5", true}, {"d6", true}},
                            {}},
                           {"a damaged one older than the fifth good one goes",
                            {{"d1", false}, {"d2", true}, {"d3", true}, {"d4", true}, {"d5", true}, {"d6", true}},
                            {"d1"}},
                           {"none", {}, {}}})
        EXPECT_EQ(Sorted(BackupSchedule::ToRemove(c.Entries)), c.Removed) << c.What;
}

}  // namespace
