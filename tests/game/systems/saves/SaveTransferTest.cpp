/*
 * Checks moving a profile out of and into the game as text, through the clipboard and a file in
 * the data folder. Export writes the same text to both, and FromFile and FromClipboard read it
 * back into a profile or a problem message without touching the player's own. Only Apply replaces
 * that one, and it keeps a backup. The clipboard is shared by all tests here, so each sets its
 * content before reading it.
 */
#include "game/systems/saves/SaveTransfer.h"

#include "engine/platform/Clipboard.h"
#include "game/systems/profile/UserController.h"
#include "tests/engine/io/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ringfort;

namespace {

class SaveTransferTest : public ::testing::Test {
protected:
    // Saves at the end so that the file on disk matches memory. A failed check here also keeps the
    // test body from running.
    void SetUp() override {
        users.SetSavePath(folder / "profile.save");
        users.InitUser();
        User& user = *users.GetUser();
        user.HighestWaves = {42};
        user.Email = "a@example.com";
        users.SetGem(30);
        users.SetCrown(BigNumber(1500));
        ASSERT_TRUE(users.SaveUser());
    }
    // Counts names that contain the part anywhere.
    std::size_t FilesNamed(const std::string& part) const {
        auto names = folder.Entries();
        return std::count_if(names.begin(), names.end(),
                             [&](const std::string& name) { return name.find(part) != std::string::npos; });
    }

    // Declared before users, so the folder is destroyed after the controller that saves into it.
    TempFolder folder;
    UserController users;
};

TEST_F(SaveTransferTest, AnExportGoesToTheClipboardAndTheDataFoldersFile) {
    // Emptied first, so text left by an earlier test cannot pass for the export.
    Clipboard::SetText("");
    SaveTransfer::Exported exported = SaveTransfer(users).Export();
    ASSERT_TRUE(exported.Ok) << exported.Error;
    EXPECT_EQ(exported.File, folder / SaveTransfer::FILE_NAME);
    // Only the file ends with a line break. Reading must accept the text with and without it.
    EXPECT_EQ(folder.Get(SaveTransfer::FILE_NAME), exported.Text + "\n");
    EXPECT_EQ(Clipboard::GetText(), exported.Text);
    // The e-mail address is left out, since the text may be passed on to others.
    EXPECT_EQ(exported.Text.find("a@example.com"), std::string::npos);

    for (const auto& read : {SaveTransfer(users).FromFile(), SaveTransfer(users).FromClipboard()}) {
        ASSERT_TRUE(read.Profile) << read.Problem;
        EXPECT_EQ(read.Profile->Gem, 30);
        EXPECT_EQ(read.Profile->Crown, BigNumber(1500));
        EXPECT_EQ(read.Profile->HighestWaves, std::vector<int>{42});
    }
}

TEST_F(SaveTransferTest, ARefusedImportChangesNothing) {
    std::string good = SaveTransfer(users).Export().Text;
    std::string tampered = good;
    // Picks 'B' when the middle character is 'A' and 'A' otherwise, so the text always differs in
    // exactly one place.
    tampered[good.size() / 2] = tampered[good.size() / 2] == 'A' ? 'B' : 'A';
    struct Case {
        const char* What;
        std::string File;
        std::string Problem;
    };
    // Each text goes through both file and clipboard and must give the same message. The huge one
    // holds nothing but 'A', yet is reported as too long and not as foreign text.
    for (const Case& c : std::vector<Case>{
             {"empty", "", "There is no save to import."},
             {"cut short", good.substr(0, good.size() / 2), "This save is damaged or incomplete."},
             {"one character changed", tampered, "This save is damaged or incomplete."},
             {"another program's text", "{\"Gem\": 99999}", "This is not a Ringfort save."},
             {"huge", std::string(SaveTextCodec::MOST_TEXT_CHARS + 10, 'A'), "This text is too long to be a save."}}) {
        folder.Put(SaveTransfer::FILE_NAME, c.File);
        Clipboard::SetText(c.File);
        std::string before = folder.Get("profile.save");
        // Counts backups before and after, because SetUp's saves have already made one.
        std::size_t backupsBefore = FilesNamed("-backup-");
        for (const auto& read : {SaveTransfer(users).FromFile(), SaveTransfer(users).FromClipboard()}) {
            EXPECT_FALSE(read.Profile) << c.What;
            EXPECT_EQ(read.Problem, c.Problem) << c.What;
        }
        EXPECT_EQ(folder.Get("profile.save"), before) << c.What;
        EXPECT_EQ(users.GetUser()->Gem, 30) << c.What;
        EXPECT_EQ(FilesNamed("-backup-"), backupsBefore) << c.What;
    }
    std::filesystem::remove(folder / SaveTransfer::FILE_NAME);
    // A missing file has its own message, unlike the empty file in the first case.
    EXPECT_EQ(SaveTransfer(users).FromFile().Problem, "No save file was found.");
}

TEST_F(SaveTransferTest, ConfirmingAnImportKeepsTheReplacedProfileAsABackup) {
    User other;
    other.Gem = 7;
    other.HighestWaves = {88};
    Clipboard::SetText(PortableProfile::ToText(other));
    auto read = SaveTransfer(users).FromClipboard();
    ASSERT_TRUE(read.Profile);
    ASSERT_TRUE(SaveTransfer(users).Apply(*read.Profile));
    EXPECT_EQ(users.GetUser()->Gem, 7);
    EXPECT_EQ(users.GetUser()->HighestWaves, std::vector<int>{88});
    // The e-mail address stays that of the current profile, because exported text carries none.
    EXPECT_EQ(users.GetUser()->Email, "a@example.com");
    auto backups = users.Backups().List();
    ASSERT_EQ(backups.size(), 1u);
    // SetUp's first save made today's backup before Gem was 30, so Apply must have written it
    // again with the profile being replaced.
    EXPECT_EQ(backups[0].Profile.Gem, 30);
    EXPECT_EQ(backups[0].Profile.HighestWaves, std::vector<int>{42});
}

}  // namespace
