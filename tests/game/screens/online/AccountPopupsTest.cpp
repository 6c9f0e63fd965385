/*
 * Checks the account, nickname and cloud save popups together with the input rules and message
 * texts they use. The rules and labels are tested as plain functions; the popups run against a
 * loopback backend through the account service and the functions client. A test opens a popup,
 * fills its fields, calls its button handlers and, where a request goes out, calls Settle so that
 * the answer is in before it looks. Results are read from the popup, the network overlay, the
 * profile and the account service's current user.
 */
#include "engine/core/WorkerPool.h"
#include "engine/ui/InputField.h"
#include "game/systems/analytics/AnalyticsController.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/online/AccountRules.h"
#include "game/rules/online/AccountMessages.h"
#include "game/screens/online/CloudSaveFoundPopup.h"
#include "game/shell/CloudSaveConflictOpener.h"
#include "game/screens/online/CloudSavePopup.h"
#include "game/systems/online/FunctionsController.h"
#include "game/screens/online/NicknamePopup.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"
#include "game/screens/widgets/NetworkRequestPopup.h"
#include "game/shell/PopupTemplates.h"
#include "services/CallableFunctionsClient.h"
#include "services/RestAccountService.h"
#include "tests/game/systems/online/OnlineFixture.h"
#include "tests/game/screens/widgets/PopupSceneFixture.h"

#include <filesystem>
#include <unistd.h>

namespace ringfort {
namespace {

TEST(AccountRules, EmailsFollowTheSignUpPattern) {
    struct Case {
        const char* email;
        bool valid;
    };
    // Each refused address breaks one thing: a one-letter ending, no dot in the domain, a space,
    // nothing before the @, an underscore in the domain, a digit in the ending, and no text at
    // all.
    for (Case c :
         {Case{"ann@example.com", true}, Case{"a.b+c-d_e%f@my-host.example.org", true}, Case{"ann@example.c", false},
          Case{"ann@example", false}, Case{"ann example@x.com", false}, Case{"@example.com", false},
          Case{"ann@exa_mple.com", false}, Case{"ann@example.c0m", false}, Case{"", false}}) {
        EXPECT_EQ(AccountRules::IsValidEmail(c.email), c.valid) << c.email;
    }
}

// The limit lies between five and six characters. Five Chinese characters take 15 bytes in UTF-8
// and are still refused; six are accepted.
TEST(AccountRules, PasswordsCountCharactersNotBytes) {
    struct Case {
        const char* password;
        bool valid;
    };
    // "\u00e0bcde" is five letters in six bytes; "\u00e0bcdef" six letters.
    for (Case c : {Case{"12345", false}, Case{"123456", true}, Case{"\u00e0bcde", false}, Case{"\u00e0bcdef", true},
                   Case{"\u5bc6\u7801\u5bc6\u7801\u5bc6", false}, Case{"\u5bc6\u7801\u5bc6\u7801\u5bc6\u7801", true},
                   Case{"", false}}) {
        EXPECT_EQ(AccountRules::IsValidPassword(c.password), c.valid) << c.password;
    }
}

TEST(AccountMessages, EveryServiceCodeReadsAsASentence) {
    struct Case {
        // The operation is part of the case because the same code can read differently:
        // EMAIL_NOT_FOUND gets a longer sentence for a reset mail than for a sign-in. A code
        // followed by further text, as with WEAK_PASSWORD, is still recognised, and an unknown one
        // falls back to the operation's general error.
        std::string (*message)(const std::string&);
        const char* code;
        const char* shown;
    };
    for (Case c : {
             Case{AccountMessages::SignUp, "EMAIL_EXISTS",
                  "An account with this email already exists. Sign in instead."},
             Case{AccountMessages::SignUp, "WEAK_PASSWORD : Password should be at least 6 characters",
                  "Passwords must be at least 6 characters long!"},
             Case{AccountMessages::SignUp, "NETWORK_REQUEST_FAILED",
                  "Could not reach the server. Check your connection and try again."},
             Case{AccountMessages::SignUp, "SOMETHING_NEW", "Sign up error!"},
             Case{AccountMessages::SignUp, "", "Sign up error!"},
             Case{AccountMessages::SignIn, "INVALID_EMAIL", "Invalid email format"},
             Case{AccountMessages::SignIn, "INVALID_PASSWORD", "Incorrect password"},
             Case{AccountMessages::SignIn, "EMAIL_NOT_FOUND", "No user found with this email."},
             Case{AccountMessages::SignIn, "TOO_MANY_ATTEMPTS_TRY_LATER",
                  "Too many attempts. Please wait a few minutes and try again."},
             Case{AccountMessages::SignIn, "", "Sign in error!"},
             Case{AccountMessages::PasswordResetMail, "EMAIL_NOT_FOUND",
                  "Password reset error! No user found with this email."},
             Case{AccountMessages::PasswordResetMail, "SOMETHING_NEW", "Password reset error!"},
             Case{AccountMessages::NewPassword, "INVALID_OOB_CODE",
                  "That reset code is not right or has expired. Ask for a new mail."},
         }) {
        EXPECT_EQ(c.message(c.code), c.shown) << c.code;
    }
}

TEST(CloudSaveLabels, LastSyncTextDropsHours) {
    // The arguments are the time of the last sync and the current time, in seconds; -1 as the
    // first stands for a profile that has not been synced.
    EXPECT_EQ(CloudSavePopup::LastSyncLabel(-1, 5000), "Not Synced");
    EXPECT_EQ(CloudSavePopup::LastSyncLabel(1000, 1000 + 3725), "Synced 2m 05s ago");
}

// The account popups over the real backend, with the registry's controllers a test scene has.
class AccountPopupsTest : public PopupSceneFixture {
protected:
    // The base class goes first because it provides the engine and the popups used here. The save
    // path and the resources are set before InitUser, so the user is set up with the test's own
    // folder, and the context is filled completely before UseContext hands it on.
    void SetUp() override {
        PopupSceneFixture::SetUp();
        Node* node = _engine.Scenes().PersistentScene().CreateNode("Online");
        _users = node->AddComponent<UserController>();
        _users->SetSavePath(_folder / "profile.save");
        _users->SetGameResources(&_resources);
        _users->InitUser();
        _analytics = node->AddComponent<AnalyticsController>();
        _functions = node->AddComponent<FunctionsController>();
        _functions->SetServices(&_accounts, &_client);
        _functions->SetControllers(_users, nullptr, Popups);
        // These are static pointers to members of this fixture, so they outlast it unless TearDown
        // clears them.
        ControllerManager::SharedAccounts = &_accounts;
        ControllerManager::SharedFunctions = &_client;
        _analytics->SetAccounts(&_accounts);
        Context.Users = _users;
        Context.Functions = _functions;
        Context.Accounts = &_accounts;
        Context.Remote = &_client;
        UseContext();
        Frames(1);
    }
    // The static pointers are cleared while the services they point to still exist. The folder
    // goes last, after the base class has taken down the scene whose controllers were given paths
    // in it.
    void TearDown() override {
        ControllerManager::SharedAccounts = nullptr;
        ControllerManager::SharedFunctions = nullptr;
        PopupSceneFixture::TearDown();
        std::filesystem::remove_all(_folder);
    }
    // Waits for the background jobs, then runs a frame so that their results can be handled, and
    // repeats, because handling one answer can start the next request. A sign-up, for example, is
    // followed by an upload of the profile.
    void Settle() {
        for (int i = 0; i < 20; ++i) {
            WorkerPool::Main().WaitIdle();
            Frames(1);
        }
    }
    // The reference is good for as long as that popup exists. Tests that close a popup and need it
    // again call this once more and use the new reference.
    template <class P>
    P& Open(const std::string& name) {
        Popups->ShowPopup(name);
        Seconds(0.5f);  // the open popup's fade-out comes first
        P* popup = dynamic_cast<P*>(Popups->ActivePopup());
        EXPECT_NE(popup, nullptr) << name;
        return *popup;
    }
    CloudSavePopup& AccountPopup() { return Open<CloudSavePopup>("CloudSavePopup"); }
    // Reads the error from the network overlay, which is separate from the popup's own
    // ErrorMessage. An error text left in a hidden error part is not reported.
    std::string OverlayError() const {
        NetworkRequestPopup* overlay = Popups->CurrentNetworkRequestPopup();
        return overlay && overlay->ErrorPart->ActiveSelf() ? overlay->ErrorText->GetText() : "";
    }
    // Goes through the popup's fields and button handler, so the popup's own input checks run
    // before anything is sent.
    void SignUp(CloudSavePopup& popup, const std::string& email, const std::string& password) {
        popup.SignUpEmailInput->SetText(email);
        popup.SignUpPasswordInput->SetText(password);
        popup.OnSignUpButtonClicked();
        Settle();
    }
    User& Profile() { return *_users->GetUser(); }

    // Members are initialised in the order they are declared, and _accounts builds its session
    // path from this one, so the folder has to come first. The process id keeps test processes
    // that run side by side apart, and removing the folder first clears what an earlier run may
    // have left.
    std::filesystem::path _folder = [] {
        auto folder =
            std::filesystem::temp_directory_path() / ("ringfort-account-popups-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }();
    // Declared before the two services because both take its address when they are built. The cast
    // comes before the multiplication so that the product is computed in 64 bits.
    testing::LoopbackBackend _backend{static_cast<std::int64_t>(testing::WEDNESDAY_10AM) * 1000};
    RestAccountService _accounts{_backend.BaseUrl(), _folder / "session.json"};
    CallableFunctionsClient _client{_backend.BaseUrl(), _accounts};
    GameResources _resources;
    // Set in SetUp to components of the "Online" node; the fixture does not delete them.
    UserController* _users = nullptr;
    AnalyticsController* _analytics = nullptr;
    FunctionsController* _functions = nullptr;
};

// Both mistakes are caught before a request is made: the message stands in the popup, the content
// is resized to make room for it, and neither an overlay nor a signed-in user appears.
TEST_F(AccountPopupsTest, TypingMistakesStayInThePopupAndSendNothing) {
    CloudSavePopup& popup = AccountPopup();
    EXPECT_EQ(popup.State(), CloudSavePopup::CloudSaveState::SignUp);
    SignUp(popup, "ann@example.c", "secret123");
    EXPECT_EQ(popup.ErrorMessage(), "Email is not valid!");
    SignUp(popup, "ann@example.com", "12345");
    EXPECT_EQ(popup.ErrorMessage(), "Passwords must be at least 6 characters long!");
    EXPECT_FLOAT_EQ(popup.ContentRectTransform->SizeDelta.y, CloudSavePopup::CONTENT_HEIGHT_WITH_MESSAGE);
    EXPECT_EQ(Popups->CurrentNetworkRequestPopup(), nullptr);
    EXPECT_FALSE(_accounts.CurrentUser().has_value());
}

TEST_F(AccountPopupsTest, SigningUpLogsInTakesTheAccountAndUploadsTheProfile) {
    CloudSavePopup& popup = AccountPopup();
    SignUp(popup, "ann@example.com", "secret123");
    EXPECT_EQ(popup.State(), CloudSavePopup::CloudSaveState::LoggedIn);
    EXPECT_TRUE(popup.LoggedInPanel->ActiveSelf());
    EXPECT_FALSE(popup.SignUpPanel->ActiveSelf());
    EXPECT_EQ(Profile().Email, "ann@example.com");
    EXPECT_EQ(Profile().UserId, _accounts.CurrentUser()->UserId);
    // SyncVersion is the number for the next upload, so once version 1 is stored the profile holds
    // 2.
    EXPECT_EQ(Profile().SyncVersion, 2) << "the sign-in's upload was stored as version 1";
    EXPECT_EQ(popup.EmailText->GetText(), "ann@example.com");
}

TEST_F(AccountPopupsTest, AWrongPasswordIsReportedInTheOverlayAndThePopupStaysOnLogin) {
    CloudSavePopup& popup = AccountPopup();
    // Creates the account and logs out again, so that the later sign-in fails on the password and
    // not on an unknown address.
    SignUp(popup, "bob@example.com", "secret123");
    popup.OnLogOutLastButtonClicked();
    Frames(30);
    CloudSavePopup& again = AccountPopup();
    // A newly opened popup starts on the sign-up panel, so the test has to switch to login before
    // it uses the login fields.
    again.OnSignInTextButtonClicked();
    again.LoginEmailInput->SetText("bob@example.com");
    again.LoginPasswordInput->SetText("not-the-one");
    again.OnLoginButtonClicked();
    Settle();
    EXPECT_EQ(OverlayError(), "Incorrect password");
    EXPECT_EQ(again.State(), CloudSavePopup::CloudSaveState::Login);
    EXPECT_FALSE(_accounts.CurrentUser().has_value());
}

// Refusals show up in two places. An unknown address and mistakes in the form are reported in the
// popup, while a reset code refused by the server is reported in the overlay.
TEST_F(AccountPopupsTest, TheResetMailLeadsToTheNewPasswordStepWhoseRefusalsAreSentences) {
    CloudSavePopup& popup = AccountPopup();
    SignUp(popup, "eve@example.com", "secret123");
    popup.OnLogOutLastButtonClicked();
    Frames(30);
    CloudSavePopup& again = AccountPopup();
    again.OnSignInTextButtonClicked();
    again.LoginEmailInput->SetText("nobody@example.com");
    again.OnForgotPasswordButtonClicked();
    Settle();
    EXPECT_EQ(again.ErrorMessage(), "Password reset error! No user found with this email.");
    // The waiting sign has to go after a refusal too, or the popup would look busy for good.
    EXPECT_FALSE(again.Loading->ActiveSelf());
    EXPECT_EQ(again.State(), CloudSavePopup::CloudSaveState::Login);

    again.LoginEmailInput->SetText("eve@example.com");
    again.OnForgotPasswordButtonClicked();
    Settle();
    EXPECT_EQ(again.State(), CloudSavePopup::CloudSaveState::ResetPassword);
    EXPECT_TRUE(again.ResetPanel->ActiveSelf());
    EXPECT_FALSE(again.LoginPanel->ActiveSelf());
    // There is no Settle after this call or the next one: a missing code and a short password are
    // found by the popup itself, so the message is there as soon as the handler returns.
    again.OnResetPasswordButtonClicked();
    EXPECT_EQ(again.ErrorMessage(), "Type the reset code from the mail.");
    again.ResetCodeInput->SetText("not-the-mailed-code");
    again.ResetPasswordInput->SetText("12345");
    again.OnResetPasswordButtonClicked();
    EXPECT_EQ(again.ErrorMessage(), "Passwords must be at least 6 characters long!");
    // With a code typed and a long enough password the form's own checks pass, so this time the
    // request goes out and needs Settle.
    again.ResetPasswordInput->SetText("newsecret");
    again.OnResetPasswordButtonClicked();
    Settle();
    EXPECT_EQ(OverlayError(), "That reset code is not right or has expired. Ask for a new mail.");
    again.OnBackToLoginButtonClicked();
    EXPECT_EQ(again.State(), CloudSavePopup::CloudSaveState::Login);
}

TEST(CloudSaveLabels, TheResetStepSaysWhereThisGamesServerPutsItsMail) {
    EXPECT_EQ(CloudSavePopup::ResetMailSentMessage(""),
              "Password reset mail sent! Type the code from the mail and a new password.");
    // The folder is put at the very end, with no full stop that could be taken for a part of the
    // path.
    EXPECT_EQ(CloudSavePopup::ResetMailSentMessage("/home/p/.local/share/ringfort/mail-outbox"),
              "Password reset mail sent! Type the code from the mail and a new password. "
              "This game's own server keeps its mail in /home/p/.local/share/ringfort/mail-outbox");
}

// Logging out takes two presses: the first just shows the confirming panel, the second does it.
// The checks follow without Settle, so the profile, the static login flag and the account service
// must all be cleared before the handler returns.
TEST_F(AccountPopupsTest, LoggingOutForgetsTheAccountInTheProfile) {
    CloudSavePopup& popup = AccountPopup();
    SignUp(popup, "cy@example.com", "secret123");
    popup.OnLogOutButtonClicked();
    EXPECT_TRUE(popup.LogOutPanel->ActiveSelf());
    popup.OnLogOutLastButtonClicked();
    EXPECT_EQ(Profile().Email, "");
    EXPECT_EQ(Profile().UserId, "");
    EXPECT_FALSE(AnalyticsController::IsFirebaseUserLoggedIn);
    EXPECT_FALSE(_accounts.CurrentUser().has_value());
}

TEST_F(AccountPopupsTest, TheNicknameRulesAndAnEmptyFieldConfirmingTheProfilesName) {
    CloudSavePopup& account = AccountPopup();
    // The name is stored only for a signed-in player, as the next test shows, so an account is
    // needed first.
    SignUp(account, "dee@example.com", "secret123");
    struct Case {
        const char* typed;
        const char* warning;
    };
    // Each name breaks one rule: "Jo" is one character short, and "Jo_Jo" is long enough but has
    // an underscore.
    for (Case c : {Case{"Jo", "At least 3 character needed!"}, Case{"Jo_Jo", "Invalid character!"}}) {
        auto& popup = Open<NicknamePopup>("NicknamePopup");
        popup.NicknameInput->SetText(c.typed);
        popup.OnDoneClicked();
        EXPECT_TRUE(popup.WarningText->GetNode().ActiveSelf()) << c.typed;
        EXPECT_EQ(popup.WarningText->GetText(), c.warning);
        EXPECT_FALSE(Profile().IsNicknameSet);
    }
    auto& popup = Open<NicknamePopup>("NicknamePopup");
    popup.OnDoneClicked();
    // Pressing done on the untouched field fills in the profile's current name and sends that.
    // IsNicknameSet is checked after Settle, because the request has to be answered first.
    EXPECT_EQ(popup.NicknameInput->GetText(), "Player");
    Settle();
    EXPECT_TRUE(Profile().IsNicknameSet);
    EXPECT_EQ(Profile().Nickname, "Player");
}

TEST_F(AccountPopupsTest, SignedOutTheNicknamePopupSaysToSignInAndStopsWaiting) {
    auto& popup = Open<NicknamePopup>("NicknamePopup");
    // Tries the untouched field and a well-formed name in the same popup, so the refusal can come
    // only from being signed out. It must show again on the second press.
    for (const char* typed : {"", "Ringo"}) {
        popup.NicknameInput->SetText(typed);
        popup.OnDoneClicked();
        Settle();
        EXPECT_FALSE(popup.Loading->ActiveSelf()) << typed;
        EXPECT_TRUE(popup.WarningText->GetNode().ActiveSelf()) << typed;
        EXPECT_EQ(popup.WarningText->GetText(), NicknamePopup::SIGN_IN_FIRST);
        EXPECT_FALSE(Profile().IsNicknameSet);
    }
}

TEST_F(AccountPopupsTest, TakingTheCloudCopyReplacesTheProfilesFields) {
    User cloud;
    cloud.HighestWaves = {42};
    cloud.Nickname = "Cloudy";
    cloud.Gem = 77;
    std::string bytes = cloud.ToJson().dump();
    EXPECT_EQ(CloudSaveFoundPopup::HighestWaveText(bytes), "Highest Wave: 42");
    // Bytes that cannot be read as a profile give wave 0 instead of an exception, so the popup can
    // still be shown with them.
    EXPECT_EQ(CloudSaveFoundPopup::HighestWaveText("not a profile"), "Highest Wave: 0");

    // The 5 is the version the cloud holds, passed beside the copy and independent of the version
    // written inside it.
    Popups->ShowCloudSaveFoundPopup(SyncResponseDTO{{true, "", 0}, 201, 5, bytes});
    Seconds(0.5f);
    auto* popup = dynamic_cast<CloudSaveFoundPopup*>(Popups->ActivePopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->LocalText->GetText(), "Highest Wave: 0");
    EXPECT_EQ(popup->CloudText->GetText(), "Highest Wave: 42");
    EXPECT_EQ(popup->CloudGemText->GetText(), "<sprite=0> 77");
    popup->OnUseCloudButtonClicked();
    EXPECT_EQ(Profile().Nickname, "Cloudy");
    EXPECT_EQ(Profile().Gem, 77);
    EXPECT_EQ(Profile().HighestWaves, (std::vector<int>{42}));
    // The copy said version 0; the cloud holds 5, so the next upload must carry more than 5.
    EXPECT_EQ(Profile().SyncVersion, 6);
    // -1 marks a profile that has not been synced, so taking the cloud copy has to count as a
    // sync.
    EXPECT_NE(Profile().LastSyncedTime, -1);
}

TEST_F(AccountPopupsTest, AnUnreadableCloudCopySaysSoAndChangesNothing) {
    // Both fields get values of their own first, so that a reset to defaults or a partly applied
    // copy would show.
    Profile().Gem = 12;
    Profile().SyncVersion = 3;
    // Three ways of being unreadable: text that is not JSON, valid JSON with a text where a number
    // belongs, and no bytes at all.
    for (const char* bytes : {"not a profile", "{\"Gem\": \"many\"}", ""}) {
        Popups->ShowCloudSaveFoundPopup(SyncResponseDTO{{true, "", 0}, 201, 5, bytes});
        Seconds(0.5f);
        auto* popup = dynamic_cast<CloudSaveFoundPopup*>(Popups->ActivePopup());
        ASSERT_NE(popup, nullptr);
        popup->OnUseCloudButtonClicked();
        Frames(2);
        // The popup has to stay open with its message, so the player can read why nothing happened
        // and still choose.
        EXPECT_EQ(Popups->ActivePopup(), popup) << bytes;
        EXPECT_TRUE(popup->ErrorText->GetNode().ActiveSelf()) << bytes;
        EXPECT_EQ(popup->ErrorText->GetText(), CloudSaveFoundPopup::UNREADABLE_CLOUD_SAVE);
        EXPECT_EQ(Profile().Gem, 12) << bytes;
        EXPECT_EQ(Profile().SyncVersion, 3) << bytes;
    }
}

TEST_F(AccountPopupsTest, AConflictingUploadOpensTheChoiceWithTheCloudsCopy) {
    // A shell component puts the sync client's conflict in front of the player.
    Node* node = _engine.Scenes().PersistentScene().CreateNode("Opener");
    // Must be in place before the event is raised, since the opener can react only to a conflict
    // that comes after it has started listening.
    node->AddComponent<CloudSaveConflictOpener>()->SetPopupController(Popups);
    User cloud;
    cloud.Gem = 2000;
    // Raises the event directly, with no upload behind it, so this covers the way from the event
    // to the popup. The version and the copy must both arrive there: 5 in the stored response and
    // 2000 gems in the text.
    FunctionsController::CloudSaveFound.Raise(SyncResponseDTO{{true, "", 0}, 201, 5, cloud.ToJson().dump()});
    Seconds(0.5f);
    auto* popup = dynamic_cast<CloudSaveFoundPopup*>(Popups->ActivePopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SyncResponseDTO.syncVersion, 5);
    EXPECT_EQ(popup->CloudGemText->GetText(), "<sprite=0> 2000");
}

}  // namespace
}  // namespace ringfort
