/*
 * Checks how a UserController swaps its profile for an imported one and how it writes the daily
 * backup. Each test works in a temporary folder, where InitUser already saves a new profile and so
 * already makes that day's backup. The tests then replace or save the profile and compare memory,
 * the save file and the backup list. InitUser has to come before ReplaceProfile, which otherwise
 * refuses.
 */
#include "game/rules/online/Util.h"
#include "game/rules/profile/BackupSchedule.h"
#include "game/systems/profile/UserController.h"
#include "tests/engine/io/TempFolder.h"

#include <gtest/gtest.h>

using namespace ringfort;

namespace {

class ReplaceProfileTest : public ::testing::Test {
protected:
    std::unique_ptr<UserController> Start() const {
        auto controller = std::make_unique<UserController>();
        controller->SetSavePath(folder / "profile.save");
        controller->InitUser();
        return controller;
    }
    std::string TodaysBackup() const {
        return BackupSchedule("profile.save").FileName(BackupSchedule::Day(Util::GetUTCNow()));
    }

    TempFolder folder;
};

// Every value differs from what the tests set themselves: Gem 99 against 5, and a foreign UserId
// that must not reach the device's profile.
User Imported() {
    User user;
    user.Gem = 99;
    user.HighestWaves = {50};
    user.UserId = "someone-else";
    return user;
}

TEST_F(ReplaceProfileTest, TheReplacedProfileIsKeptAsABackupFirst) {
    auto controller = Start();
    controller->GetUser()->UserId = "me";
    controller->SetGem(5);
    ASSERT_TRUE(controller->SaveUser());
    int gemChanges = 0;
    // Subscribed after SetGem(5), so the count of 1 below comes from the replacement alone.
    Subscription gems = UserController::GemChanged.Subscribe([&] { ++gemChanges; });

    ASSERT_TRUE(controller->ReplaceProfile(Imported())) << controller->LastReplaceProblem();
    EXPECT_EQ(controller->GetUser()->Gem, 99);
    EXPECT_EQ(controller->GetUser()->UserId, "me") << "the device's account stays";
    EXPECT_EQ(gemChanges, 1);
    auto backups = controller->Backups().List();
    // InitUser's save had already made today's backup with Gem 0. The replacement writes over that
    // file, so there is still one backup and it now holds Gem 5.
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].Profile.Gem, 5);
    // What a fresh start finds on disk is the imported profile.
    EXPECT_EQ(Start()->GetUser()->Gem, 99);
}

TEST_F(ReplaceProfileTest, WhenTheBackupCannotBeWrittenNothingChanges) {
    auto controller = Start();
    controller->SetGem(5);
    ASSERT_TRUE(controller->SaveUser());
    // A directory under the backup's name makes writing that file fail. The backup left by
    // InitUser's save has to go first, because a directory cannot be created where a file stands.
    std::filesystem::remove(folder / TodaysBackup());
    std::filesystem::create_directory(folder / TodaysBackup());
    std::string before = folder.Get("profile.save");

    EXPECT_FALSE(controller->ReplaceProfile(Imported()));
    EXPECT_NE(controller->LastReplaceProblem().find("backup"), std::string::npos) << controller->LastReplaceProblem();
    EXPECT_EQ(controller->GetUser()->Gem, 5);
    EXPECT_EQ(folder.Get("profile.save"), before);
}

TEST_F(ReplaceProfileTest, TheDaysFirstGoodSaveIsKeptAsItsBackup) {
    {
        auto first = Start();
        first->SetGem(3);
        ASSERT_TRUE(first->SaveUser());
    }
    ASSERT_TRUE(std::filesystem::exists(folder / TodaysBackup())) << "the new profile's first save";
    // Later saves of the day leave the day's backup as it was.
    auto second = Start();
    second->SetGem(4);
    ASSERT_TRUE(second->SaveUser());
    auto backups = second->Backups().List();
    ASSERT_EQ(backups.size(), 1u);
    // The backup dates from the save inside the first InitUser, before SetGem(3), so it holds Gem
    // 0 and neither 3 nor 4.
    EXPECT_EQ(backups[0].Profile.Gem, 0);
}

TEST_F(ReplaceProfileTest, AProfileThatKeepsNoBackupsWritesNone) {
    UserController controller;
    controller.SetSavePath(folder / "profile.save");
    // Set before InitUser, which saves a new profile and would already write a backup.
    controller.SetKeepsBackups(false);
    controller.InitUser();
    ASSERT_TRUE(controller.SaveUser());
    // InitUser's save became the .bak copy when SaveUser wrote the file again.
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"profile.save", "profile.save.bak"}));
}

TEST_F(ReplaceProfileTest, NothingIsReplacedBeforeTheProfileIsLoaded) {
    UserController notLoaded;
    notLoaded.SetSavePath(folder / "profile.save");
    EXPECT_FALSE(notLoaded.ReplaceProfile(Imported()));
    EXPECT_FALSE(std::filesystem::exists(folder / "profile.save"));
}

}  // namespace
