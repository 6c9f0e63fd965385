/*
 * Carries a save as text through the clipboard and a file, and checks what the export and import
 * dialogs make of it. An import first reads the text and either refuses it with a message or shows
 * its figures in a confirmation panel; the current profile changes when Replace is pressed. The
 * fixture's profile has 12 gems and the imported one 77, so the gem count tells which of them is
 * in place.
 */
#include "tests/game/screens/widgets/PopupSceneFixture.h"

#include "engine/platform/Clipboard.h"
#include "game/rules/profile/PortableProfile.h"
#include "game/screens/saves/SaveExportPopup.h"
#include "game/screens/saves/SaveImportPopup.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/saves/SaveTransfer.h"
#include "tests/engine/io/TempFolder.h"

namespace ringfort {
namespace {

/// The export and import dialogs over a profile saved in a temporary folder.
class SaveImportPopupTest : public PopupSceneFixture {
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
        Frames(1);
    }
    void OpenImport() {
        Popups->ShowPopup("SaveImportPopup");
        Seconds(0.3f);
    }
    std::string Shows(const std::string& name) {
        Node* node = UiQuery::FindShown(_engine.Scenes(), name);
        return node ? node->GetComponent<Text>()->GetText() : "(not shown)";
    }
    // The crowns are the same for each text: 2500, which the confirmation panel shows as 2.50K.
    static std::string TextOf(int gems, int wave) {
        User user;
        user.Gem = gems;
        user.HighestWaves = {wave};
        user.Crown = BigNumber(2500);
        return PortableProfile::ToText(user);
    }

    TempFolder folder;
    UserController* Users = nullptr;
};

TEST_F(SaveImportPopupTest, TheConfirmationShowsTheSaveAndReplaceTakesIt) {
    Clipboard::SetText(TextOf(77, 64));
    OpenImport();
    EXPECT_EQ(Shows("ImportFilePathText"), (folder / SaveTransfer::FILE_NAME).string());
    EXPECT_FALSE(Shown("ImportConfirmPanel"));
    TapShown("ImportClipboardButton");
    ASSERT_TRUE(Shown("ImportConfirmPanel"));
    EXPECT_EQ(Shows("ImportBestWaveText"), "Best wave: 64");
    EXPECT_EQ(Shows("ImportCrownsText"), "Crowns: 2.50K");
    EXPECT_EQ(Shows("ImportGemsText"), "Gems: 77");
    EXPECT_EQ(Users->GetUser()->Gem, 12) << "nothing changes before the answer";

    TapShown("ImportReplaceButton");
    Seconds(0.5f);
    EXPECT_EQ(Users->GetUser()->Gem, 77);
    EXPECT_EQ(Users->GetUser()->HighestWaves, std::vector<int>{64});
    // The one backup must hold the 12 gems of the replaced profile, not the 77 just imported, so
    // that the import can be undone.
    ASSERT_EQ(Users->Backups().List().size(), 1u);
    EXPECT_EQ(Users->Backups().List()[0].Profile.Gem, 12);
    EXPECT_FALSE(Shown("SaveImportPanel"));
}

TEST_F(SaveImportPopupTest, CancelAndARefusedTextLeaveTheProfileAsItWas) {
    // The line break at the end matches the file the export writes, so the import has to accept
    // it.
    folder.Put(SaveTransfer::FILE_NAME, TextOf(77, 64) + "\n");
    OpenImport();
    TapShown("ImportFileButton");
    ASSERT_TRUE(Shown("ImportConfirmPanel"));
    TapShown("ImportCancelButton");
    EXPECT_FALSE(Shown("ImportConfirmPanel"));

    // Read after the cancelled import, so the comparison at the end covers the refused texts and
    // the second offer. The gem count covers the cancel as well.
    std::string before = folder.Get("profile.save");
    std::string cut = TextOf(77, 64);
    // Without its last five characters the text is still recognised as a save but is incomplete,
    // so its message differs from the one for "hello", which is no save at all.
    Clipboard::SetText(cut.substr(0, cut.size() - 5));
    TapShown("ImportClipboardButton");
    EXPECT_FALSE(Shown("ImportConfirmPanel"));
    EXPECT_EQ(Shows("ImportMessageText"), "This save is damaged or incomplete. Nothing was changed.");
    Clipboard::SetText("hello");
    TapShown("ImportClipboardButton");
    EXPECT_EQ(Shows("ImportMessageText"), "This is not a Ringfort save. Nothing was changed.");
    // A good text after a refused one is offered again, without the old message.
    TapShown("ImportFileButton");
    EXPECT_TRUE(Shown("ImportConfirmPanel"));
    EXPECT_FALSE(Shown("ImportMessageText"));
    EXPECT_EQ(Users->GetUser()->Gem, 12);
    EXPECT_EQ(folder.Get("profile.save"), before);
}

// Opening the dialog is enough to export; no button is pressed. The file must read back as the
// 12-gem profile, and it equals the clipboard text plus one line break.
TEST_F(SaveImportPopupTest, TheExportSaysWhereTheFileIs) {
    Popups->ShowPopup("SaveExportPopup");
    Seconds(0.3f);
    EXPECT_EQ(Shows("ExportMessageText"), SaveExportPopup::EXPORTED_TEXT);
    EXPECT_EQ(Shows("ExportPathText"), (folder / SaveTransfer::FILE_NAME).string());
    auto read = PortableProfile::FromText(folder.Get(SaveTransfer::FILE_NAME));
    ASSERT_TRUE(read.Profile) << read.Problem;
    EXPECT_EQ(read.Profile->Gem, 12);
    EXPECT_EQ(Clipboard::GetText() + "\n", folder.Get(SaveTransfer::FILE_NAME));
}

}  // namespace
}  // namespace ringfort
