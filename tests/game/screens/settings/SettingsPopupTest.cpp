/*
 * Works the battle settings dialog and checks each button against the place its effect lands.
 * Sound and vibration are kept by the settings controller, while the FX switch is kept in the
 * user's profile; the fixture builds the dialog's template over both. Closing, resuming and a
 * finished rating run the opener's action, which stands for the battle going on, but ending the
 * run does not. Events, opened links and the applied volume are recorded by the tests so that they
 * can be counted and compared.
 */
#include "tests/game/screens/widgets/PopupSceneFixture.h"

#include "engine/io/Prefs.h"
#include "game/rules/profile/Settings.h"
#include "game/systems/profile/SettingsController.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "engine/platform/LinkOpener.h"
#include "game/screens/settings/RateUsPopup.h"
#include "game/screens/settings/SettingsPopup.h"

#include <filesystem>

namespace ringfort {
namespace {

/// The battle settings dialog over a profile and a settings store in a temporary folder.
class SettingsPopupTest : public PopupSceneFixture {
protected:
    void SetUp() override {
        PopupSceneFixture::SetUp();
        _folder =
            std::filesystem::temp_directory_path() / ("ringfort-settings-popup-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        _prefs = std::make_unique<Prefs>(_folder / "prefs.json");
        Node* registry = Popups->GetNode().Parent();
        Users = registry->CreateChild("UserController")->AddComponent<UserController>();
        Settings = registry->CreateChild("SettingsController")->AddComponent<SettingsController>();
        // The controller gets a plain pointer and the fixture keeps ownership, so the store must
        // live as long as the controller uses it.
        Settings->SetPrefs(_prefs.get());
        Settings->SetVolumeApplier([this](float volume) { Volume = volume; });
        Users->SetSavePath(_folder / "profile.save");
        // The template needs this fixture's own controllers, so it is set after both have been
        // created. The callback reads them through the captured fixture when it runs.
        Popups->SetTemplate("SettingsPopup",
                            [this](Node& root) { SettingsPopup::BuildTemplate(root, Settings, Users); });
        LinkOpener::SetHandler([this](const std::string& url) {
            Opened.push_back(url);
            return true;
        });
        Frames(1);
    }
    void TearDown() override {
        // The handler captures this fixture and would outlast it if it were not cleared here.
        LinkOpener::SetHandler({});
        PopupSceneFixture::TearDown();
        std::filesystem::remove_all(_folder);
    }
    void Open(std::function<void()> onComplete = {}) {
        Popups->ShowPopup("SettingsPopup", std::move(onComplete));
        Seconds(0.3f);
    }
    // The label is a node named after its button, so "FxButton" is read from "FxButtonText".
    // Nothing is checked for null, so the dialog must have been opened before.
    std::string Label(const std::string& button) {
        return Popups->PopupCanvas->FindDescendant(button + "Text")->GetComponent<Text>()->GetText();
    }

    UserController* Users = nullptr;
    SettingsController* Settings = nullptr;
    // Starts at a value that muting does not give, so a 0 shows that the applier has run.
    float Volume = -1.0f;
    std::vector<std::string> Opened;

private:
    std::filesystem::path _folder;
    std::unique_ptr<Prefs> _prefs;
};

TEST_F(SettingsPopupTest, SwitchesShowTheStoredSettingsAndFlipThem) {
    // Changed before the dialog opens, so "FX OFF" shows that the label comes from the profile and
    // is not a fixed starting text.
    Users->GetUser()->IsFXEnabled = false;
    Open();
    EXPECT_EQ(Label("SoundButton"), "Sound ON");
    EXPECT_EQ(Label("VibrationButton"), "Vibration ON");
    EXPECT_EQ(Label("FxButton"), "FX OFF");
    EXPECT_NE(std::find(Breadcrumbs.begin(), Breadcrumbs.end(), "SettingsPopup Opened"), Breadcrumbs.end());

    TapShown("SoundButton");
    EXPECT_TRUE(Settings->GetSettings().IsSoundMuted);
    EXPECT_FLOAT_EQ(Volume, 0.0f);
    EXPECT_EQ(Label("SoundButton"), "Sound OFF");
    TapShown("VibrationButton");
    EXPECT_TRUE(Settings->IsVibrateMuted());
    EXPECT_EQ(Label("VibrationButton"), "Vibration OFF");

    int changed = 0;
    // Subscribed after the sound and vibration taps, so the count of 1 belongs to the FX tap
    // alone.
    Subscription listening = SettingsPopup::SettingsChanged.Subscribe([&] { ++changed; });
    TapShown("FxButton");
    EXPECT_TRUE(Users->GetUser()->IsFXEnabled);
    EXPECT_EQ(Label("FxButton"), "FX ON");
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(Popups->IsPopupActive()) << "the switches leave the dialog open";
}

TEST_F(SettingsPopupTest, CloseAndResumeBothCloseWithTheOpenersAction) {
    for (const char* button : {"SettingsCloseButton", "ResumeButton"}) {
        SCOPED_TRACE(button);
        // Counted afresh for each button, as the dialog is opened once per round of the loop.
        int done = 0;
        Open([&] { ++done; });
        TapShown(button);
        Seconds(0.3f);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(Popups->IsPopupActive());
    }
}

// The first press changes the label and the second raises the event. The opener's action stays at
// 0 because it would resume a run that has just ended.
TEST_F(SettingsPopupTest, EndRunAsksToConfirmThenRaisesItsHookOnceAndRunsNoResumeAction) {
    int done = 0;
    int ended = 0;
    Subscription listening = SettingsPopup::EndRoundButtonClicked.Subscribe([&] { ++ended; });
    Open([&] { ++done; });
    EXPECT_EQ(Label("EndRoundButton"), "End Run");
    TapShown("EndRoundButton");
    Seconds(0.3f);
    EXPECT_EQ(ended, 0) << "the first press only asks";
    EXPECT_EQ(Label("EndRoundButton"), "Tap Again to End Run");
    TapShown("EndRoundButton");
    Seconds(0.3f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(done, 0);
}

// The first press must be forgotten when the dialog closes. End Run is pressed twice in all, but
// once per opening, so the run does not end.
TEST_F(SettingsPopupTest, ReopeningTheDialogAsksAgainBeforeEndingTheRun) {
    int ended = 0;
    Subscription listening = SettingsPopup::EndRoundButtonClicked.Subscribe([&] { ++ended; });
    Open();
    TapShown("EndRoundButton");
    TapShown("ResumeButton");
    Seconds(0.3f);
    Open();
    EXPECT_EQ(Label("EndRoundButton"), "End Run");
    TapShown("EndRoundButton");
    EXPECT_EQ(ended, 0);
}

// The opener's action passes from the settings dialog to the rating popup. It must not run when
// the first is replaced by the second, or the battle would go on behind the rating; it runs once,
// after Later.
TEST_F(SettingsPopupTest, RateUsReplacesTheDialogAndTheBattleResumesOnlyWhenTheRatingCloses) {
    int resumed = 0;
    Open([&] { ++resumed; });
    TapShown("RateUsButton");
    Seconds(0.5f);
    ASSERT_NE(dynamic_cast<RateUsPopup*>(Popups->ActivePopup()), nullptr);
    EXPECT_EQ(resumed, 0) << "the battle stays paused under the rating popup";
    TapShown("LaterButton");
    Seconds(0.3f);
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(Popups->IsPopupActive());
}

// The app link goes out at once and the web link follows after a short wait. The handler returns
// true for the app link and the web link still comes, so that result does not decide it; a pause
// of the application during the wait does.
TEST_F(SettingsPopupTest, ChatOpensTheAppLinkThenTheWebLinkUnlessTheAppTookOver) {
    const std::vector<std::string> app{"ringfortchat://invite"};
    const std::vector<std::string> both{"ringfortchat://invite", "https://chat.ringfort.example/invite"};
    Open();
    TapShown("ChatButton");
    EXPECT_EQ(Opened, app);
    Seconds(0.3f);
    EXPECT_EQ(Opened, both);

    // The dialog is still open after the first round, so emptying the record is enough to start
    // the second.
    Opened.clear();
    TapShown("ChatButton");
    auto* popup = dynamic_cast<SettingsPopup*>(Popups->ActivePopup());
    ASSERT_NE(popup, nullptr);
    // Must come before the wait below, while the web link is still pending.
    popup->OnApplicationPause(true);  // the chat app came to the front
    Seconds(0.3f);
    EXPECT_EQ(Opened, app);
}

}  // namespace
}  // namespace ringfort
