/*
 * Drives the backups dialog through its named buttons and checks both what it shows and what the
 * folder holds afterwards. The fixture saves a profile of 12 gems, and the tests put backup files
 * beside it before they open the dialog. A restore exchanges profiles: the chosen backup becomes
 * the current one, and the profile it replaces is kept as today's backup. Gem counts tell the
 * profiles apart.
 */
#include "tests/game/screens/widgets/PopupSceneFixture.h"

#include "engine/io/Json.h"
#include "game/rules/online/Util.h"
#include "game/rules/profile/BackupSchedule.h"
#include "game/screens/saves/BackupsPopup.h"
#include "game/systems/profile/UserController.h"
#include "tests/engine/io/TempFolder.h"

namespace ringfort {
namespace {

/// The backups dialog over a profile in a temporary folder with backups of earlier days.
class BackupsPopupTest : public PopupSceneFixture {
protected:
    void SetUp() override {
        PopupSceneFixture::SetUp();
        Node* registry = Popups->GetNode().Parent();
        Users = registry->CreateChild("UserController")->AddComponent<UserController>();
        Users->SetSavePath(folder / "profile.save");
        Users->InitUser();
        Users->SetGem(12);
        ASSERT_TRUE(Users->SaveUser());
        Context.Users = Users;
        UseContext();
        // The new profile's first save was today's backup; the days before come from the files.
        std::filesystem::remove(folder / Schedule().FileName(Today()));
        Frames(1);
    }
    // Takes the same file name as the save path in SetUp, so the names it gives match the backups
    // of the controller under test.
    static BackupSchedule Schedule() { return BackupSchedule("profile.save"); }
    static std::string Today() { return BackupSchedule::Day(Util::GetUTCNow()); }
    // The profile goes under the current_user key in the file named for that day. The gems and the
    // wave are what the tests recognise it by.
    void PutBackup(const std::string& day, int gems, int wave) const {
        User user;
        user.Gem = gems;
        user.HighestWaves = {wave};
        nlohmann::ordered_json file;
        file["current_user"] = user.ToJson();
        folder.Put(Schedule().FileName(day), Json::Dump(file));
    }
    void Open() {
        Popups->ShowPopup("BackupsPopup");
        Seconds(0.3f);
    }
    // A node that is not on screen gives a placeholder, so a failed comparison prints readable
    // text. A node that is found must carry a Text.
    std::string Shows(const std::string& name) {
        Node* node = UiQuery::FindShown(_engine.Scenes(), name);
        return node ? node->GetComponent<Text>()->GetText() : "(not shown)";
    }

    TempFolder folder;
    UserController* Users = nullptr;
};

TEST_F(BackupsPopupTest, WithoutBackupsItSaysSo) {
    Open();
    EXPECT_EQ(Shows("BackupsEmptyText"), BackupsPopup::EMPTY_TEXT);
    EXPECT_FALSE(Shown("BackupRow0"));
}

TEST_F(BackupsPopupTest, ListsTheGoodBackupsNewestFirstAndRestoresTheChosenOne) {
    PutBackup("2026-12-30", 3, 11);
    PutBackup("2026-12-31", 4, 22);
    folder.Put(Schedule().FileName("2027-01-01"), "{\"current_user\": ");  // damaged: not offered
    Open();
    EXPECT_FALSE(Shown("BackupsEmptyText"));
    EXPECT_EQ(Shows("BackupRow0Text"), "2026-12-31: best wave 22");
    EXPECT_EQ(Shows("BackupRow1Text"), "2026-12-30: best wave 11");
    EXPECT_FALSE(Shown("BackupRow2"));

    TapShown("BackupRow1");
    ASSERT_TRUE(Shown("BackupConfirmPanel"));
    EXPECT_EQ(Shows("BackupQuestion"), "Restore the backup of 2026-12-30?");
    EXPECT_EQ(Shows("BackupBestWaveText"), "Best wave: 11");
    EXPECT_EQ(Shows("BackupGemsText"), "Gems: 3");
    TapShown("BackupCancelButton");
    EXPECT_FALSE(Shown("BackupConfirmPanel"));
    EXPECT_EQ(Users->GetUser()->Gem, 12);

    TapShown("BackupRow1");
    TapShown("BackupRestoreButton");
    Seconds(0.5f);
    EXPECT_EQ(Users->GetUser()->Gem, 3);
    EXPECT_EQ(Users->GetUser()->HighestWaves, std::vector<int>{11});
    // The profile it replaced is today's backup now; the restored one stays where it was.
    auto backups = Users->Backups().List();
    // Today's new backup plus the two put in above; the damaged file is not counted. With the
    // newest first, index 2 is 2026-12-30 with its 3 gems.
    ASSERT_EQ(backups.size(), 3u);
    EXPECT_EQ(backups[0].Day, Today());
    EXPECT_EQ(backups[0].Profile.Gem, 12);
    EXPECT_EQ(backups[2].Profile.Gem, 3);
}

// Both profiles need the same file here, as today has one backup name. The 5 gems must be read
// before the 12-gem profile is written there, or the backup being restored would be lost.
TEST_F(BackupsPopupTest, RestoringTodaysBackupKeepsBothProfiles) {
    PutBackup(Today(), 5, 30);
    Open();
    TapShown("BackupRow0");
    TapShown("BackupRestoreButton");
    Seconds(0.5f);
    EXPECT_EQ(Users->GetUser()->Gem, 5);
    auto backups = Users->Backups().List();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].Profile.Gem, 12) << "the profile replaced took today's place";
}

TEST_F(BackupsPopupTest, ARestoreThatCannotKeepTheCurrentProfileChangesNothing) {
    PutBackup("2026-12-31", 4, 22);
    // A directory under today's backup name keeps a file from being written there. The restore
    // must notice this before it touches the profile.
    std::filesystem::create_directory(folder / Schedule().FileName(Today()));
    std::string before = folder.Get("profile.save");
    Open();
    TapShown("BackupRow0");
    TapShown("BackupRestoreButton");
    EXPECT_NE(Shows("BackupMessageText").find("Nothing was changed."), std::string::npos) << Shows("BackupMessageText");
    EXPECT_EQ(Users->GetUser()->Gem, 12);
    EXPECT_EQ(folder.Get("profile.save"), before);
}

}  // namespace
}  // namespace ringfort
