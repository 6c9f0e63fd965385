/*
 * Runs the account popup as a small state machine: sign up, sign in, signed in, and entering a
 * mailed reset code with a new password. BuildTemplate lays out one panel per state plus a log-out
 * question, Awake ties the buttons to handlers by node name, and Init picks the first state. A
 * typical handler clears old messages, checks the input, calls the account service and returns;
 * the matching answer method later moves the state on or shows the error. The state, the error
 * text and the panel height are shared by these steps, so handlers start with HideErrors before
 * they show anything new.
 */
#include "game/screens/online/CloudSavePopup.h"

#include "engine/core/ComponentHandle.h"
#include "engine/core/Node.h"
#include "engine/platform/LinkOpener.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/systems/analytics/AnalyticsController.h"
#include "game/systems/analytics/TrackingController.h"
#include "game/rules/online/AccountMessages.h"
#include "game/rules/online/AccountRules.h"
#include "game/rules/online/BackendEndpoint.h"
#include "game/systems/online/FunctionsController.h"
#include "game/rules/online/Util.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/GameContext.h"
#include "game/systems/scenes/SceneLoadingController.h"
#include "game/systems/scenes/SceneNames.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"
#include "services/AccountService.h"
#include "services/BuildSettings.h"

namespace ringfort {

namespace {

// Fields and action buttons hang from the top edge, while links and messages hang from the bottom.
// When a message makes the panel taller, the extra height therefore opens up between the two
// groups instead of shifting the fields.
constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 BOTTOM{0.5f, 0.0f};
constexpr Vec2 SIZE{900.0f, 760.0f};
constexpr Vec2 FIELD{720.0f, 110.0f};
constexpr Vec2 ACTION{520.0f, 120.0f};
// Two links share a row at x -205 and 205. Their centres are 410 apart and each is 390 wide, which
// leaves a gap of 20, so a wider link needs new positions as well.
constexpr Vec2 LINK{390.0f, 80.0f};
constexpr float SPIN_TIME = 0.3f;

// Gives every state a full-size layer of its own inside the body, so switching states is a matter
// of activating one node and its children keep the same anchors as if they sat in the body.
Node& Stretched(Node& parent, const std::string& name) {
    Node* node = parent.CreateChild(name);
    node->AddComponent<RectTransform>()->SetStretch();
    return *node;
}

Button& Link(Node& parent, const std::string& name, const std::string& label, Vec2 anchor, Vec2 position) {
    Button& button =
        UiFactory::LabelButton(parent, name, label, anchor, LINK, position, UiPalette::Panel, UiPalette::Gem);
    // The label is looked up by the button's name plus "Text", for example "SignInTextButtonText".
    // This depends on UiFactory::LabelButton naming its text child that way; the result is used
    // without a null check, so both must change together.
    button.GetNode().FindChild(name + "Text")->GetComponent<Text>()->FontSize = UiPalette::SmallSize;
    return button;
}

Button& Action(Node& parent, const std::string& name, const std::string& label, float y, Color colour) {
    // The label colour follows from the background: an Accent button gets ButtonText, and other
    // colours, such as Danger for "Log Out", get the ordinary Text colour.
    Color text = colour == UiPalette::Accent ? UiPalette::ButtonText : UiPalette::Text;
    return UiFactory::LabelButton(parent, name, label, TOP, ACTION, {0.0f, y}, colour, text);
}

void BuildSignUp(CloudSavePopup& popup, Node& body) {
    Node& panel = Stretched(body, "SignUpPanel");
    popup.SignUpPanel = &panel;
    popup.SignUpEmailInput = &UiFactory::TextField(panel, "SignUpEmailInput", "E-mail", TOP, FIELD, {0, -220});
    // Fields are 110 high and placed 130 apart (-220, then -350), which leaves 20 between them.
    // The closing true is passed for password fields and left out for e-mail and code fields.
    popup.SignUpPasswordInput =
        &UiFactory::TextField(panel, "SignUpPasswordInput", "Password", TOP, FIELD, {0, -350}, true);
    popup.SignUpButton = &Action(panel, "SignUpButton", "Sign Up", -490, UiPalette::Accent);
    Link(panel, "SignInTextButton", "I have an account", BOTTOM, {-205, 150});
    Link(panel, "TermsOfServiceButton", "Terms of Service", BOTTOM, {205, 150});
}

void BuildLogin(CloudSavePopup& popup, Node& body) {
    Node& panel = Stretched(body, "LoginPanel");
    popup.LoginPanel = &panel;
    // The forgotten-password step reads its address from this field too, so the login panel needs
    // no separate input for it.
    popup.LoginEmailInput = &UiFactory::TextField(panel, "LoginEmailInput", "E-mail", TOP, FIELD, {0, -220});
    popup.LoginPasswordInput =
        &UiFactory::TextField(panel, "LoginPasswordInput", "Password", TOP, FIELD, {0, -350}, true);
    popup.LoginButton = &Action(panel, "LoginButton", "Sign In", -490, UiPalette::Accent);
    Link(panel, "SignUpTextButton", "Create an account", BOTTOM, {-205, 150});
    Link(panel, "ForgotPasswordButton", "Forgot password?", BOTTOM, {205, 150});
}

void BuildReset(CloudSavePopup& popup, Node& body) {
    Node& panel = Stretched(body, "ResetPanel");
    popup.ResetPanel = &panel;
    // Starts empty because its wording depends on the backend's mail folder, which
    // OnResetMailAnswer asks for when it opens this panel.
    popup.ResetMessageText = &UiFactory::Label(panel, "ResetMessageText", "", TOP, {800, 190}, {0, -215},
                                               UiPalette::SmallSize, UiPalette::Text);
    popup.ResetCodeInput = &UiFactory::TextField(panel, "ResetCodeInput", "Code from the mail", TOP, FIELD, {0, -370});
    popup.ResetPasswordInput =
        &UiFactory::TextField(panel, "ResetPasswordInput", "New password", TOP, FIELD, {0, -490}, true);
    // The two buttons are 300 wide and centred 380 apart, so they fit side by side with 80 between
    // them. That is why they bypass Action, whose 520-wide buttons are meant to stand alone on a
    // row.
    UiFactory::LabelButton(panel, "BackToLoginButton", "Back", TOP, {300, 120}, {-190, -620}, UiPalette::PanelLight,
                           UiPalette::Text);
    UiFactory::LabelButton(panel, "ResetPasswordButton", "Reset", TOP, {300, 120}, {190, -620}, UiPalette::Accent,
                           UiPalette::ButtonText);
}

void BuildLoggedIn(CloudSavePopup& popup, Node& body) {
    Node& panel = Stretched(body, "LoggedInPanel");
    popup.LoggedInPanel = &panel;
    popup.EmailText = &UiFactory::Label(panel, "EmailText", "", TOP, {780, 80}, {0, -230}, UiPalette::BodySize,
                                        UiPalette::Text, true);
    popup.LastSyncText = &UiFactory::Label(panel, "LastSyncText", "", TOP, {780, 70}, {0, -320}, UiPalette::SmallSize,
                                           UiPalette::TextMuted);
    Action(panel, "LogOutButton", "Log Out", -480, UiPalette::Danger);
    // The question is a sibling of LoggedInPanel, not a child of it. OnLogOutButtonClicked hides
    // the signed-in panel while showing this one, and a child would vanish along with its parent.
    Node& confirm = Stretched(body, "LogOutPanel");
    popup.LogOutPanel = &confirm;
    UiFactory::Label(confirm, "LogOutQuestion", "Log out? Your progress stays on this device.", TOP, {780, 120},
                     {0, -250}, UiPalette::BodySize, UiPalette::Text);
    Action(confirm, "LogOutLastButton", "Log Out", -420, UiPalette::Danger);
    Action(confirm, "LogOutCancelButton", "Cancel", -560, UiPalette::PanelLight);
}

}  // namespace

void CloudSavePopup::BuildTemplate(Node& root, const GameContext& context) {
    // The controllers are borrowed from the context and any of them may be null. The handlers test
    // each pointer before use, so a popup built with a partial context still switches its panels.
    auto* popup = root.AddComponent<CloudSavePopup>();
    popup->_accounts = context.Accounts;
    popup->_userController = context.Users;
    popup->_popupController = context.Popups;
    popup->_functions = context.Functions;
    popup->_tracking = context.Tracking;
    popup->_scenes = context.Scenes;
    Image& panel = UiFactory::PopupPanel(root, "CloudSavePanel", SIZE, "Cloud Save");
    Node& body = panel.GetNode();
    // ShowError, ShowInfo and HideErrors resize the popup through this transform, so it has to be
    // the panel's own and not that of a state layer.
    popup->ContentRectTransform = body.GetComponent<RectTransform>();
    UiFactory::IconButton(body, "CloseButton", IconId::Close, {1.0f, 1.0f}, 110.0f, {-85, -85}, UiPalette::PanelLight,
                          UiPalette::Text);
    BuildSignUp(*popup, body);
    BuildLogin(*popup, body);
    BuildLoggedIn(*popup, body);
    BuildReset(*popup, body);
    // The error, the info line and the spinner occupy the same spot, 60 above the bottom edge. The
    // code that shows one is responsible for having the others hidden.
    popup->ErrorText = &UiFactory::Label(body, "ErrorText", "", BOTTOM, {800, 70}, {0, 60}, UiPalette::SmallSize,
                                         UiPalette::Danger, true);
    popup->InfoText = &UiFactory::Label(body, "InfoText", "", BOTTOM, {800, 70}, {0, 60}, UiPalette::SmallSize,
                                        UiPalette::Cash, true);
    Image& spinner = UiFactory::Panel(body, "Loading", BOTTOM, {70, 70}, {0, 60}, UiPalette::Gem, 0.0f);
    spinner.Icon = IconId::Clock;
    popup->Loading = &spinner.GetNode();
    popup->LoadingImage = &spinner;
}

void CloudSavePopup::Awake() {
    // The height is measured before any message can stretch the panel. HideErrors returns to this
    // value, so reading it later could make the enlarged size permanent.
    if (ContentRectTransform) _defaultHeight = ContentRectTransform->SizeDelta.y;
    // Each name must match the one given in the Build functions above. A renamed button has to be
    // changed in both places to keep its handler.
    OnButtonClick("SignUpButton", [this] { OnSignUpButtonClicked(); });
    OnButtonClick("LoginButton", [this] { OnLoginButtonClicked(); });
    OnButtonClick("ForgotPasswordButton", [this] { OnForgotPasswordButtonClicked(); });
    OnButtonClick("SignUpTextButton", [this] { OnSignUpTextButtonClicked(); });
    OnButtonClick("SignInTextButton", [this] { OnSignInTextButtonClicked(); });
    OnButtonClick("TermsOfServiceButton", [this] { OnTermsOfServiceButtonClicked(); });
    OnButtonClick("LogOutButton", [this] { OnLogOutButtonClicked(); });
    OnButtonClick("LogOutLastButton", [this] { OnLogOutLastButtonClicked(); });
    OnButtonClick("LogOutCancelButton", [this] { OnLogOutCancelButtonClicked(); });
    OnButtonClick("CloseButton", [this] { OnCloseButtonClicked(); });
    OnButtonClick("ResetPasswordButton", [this] { OnResetPasswordButtonClicked(); });
    OnButtonClick("BackToLoginButton", [this] { OnBackToLoginButtonClicked(); });
    // An upload that ends while the popup shows updates its last-sync line.
    _synced = FunctionsController::Synced.Subscribe([this] { ShowLastSync(); });
}

void CloudSavePopup::OnDestroy() {
    // Synced is a static event that outlives the popup, and its callback captures this. Dropping
    // the subscription first keeps a later upload from calling into a destroyed object.
    _synced.Reset();
    // The spin loops without end and turns a node of this popup, so it has to be stopped here and
    // cannot be left to run out.
    if (_spin) _spin->Kill();
    Popup::OnDestroy();
}

void CloudSavePopup::Init(std::function<void()> onComplete) {
    Callback = std::move(onComplete);
    // The entry state comes from the global login flag, not from the account service. Login is
    // never the first panel: a signed-out player starts at sign-up and reaches it by the link.
    _state = AnalyticsController::IsFirebaseUserLoggedIn ? CloudSaveState::LoggedIn : CloudSaveState::SignUp;
    Refresh();
}

// Redraws the popup from its stored state. It runs after Init and after sign-up and sign-in
// answers, so those methods just set _state and the error fields beforehand and leave the drawing
// to this one.
void CloudSavePopup::Refresh() {
    ShowState(_state);
    if (_state == CloudSaveState::LoggedIn && _userController && _userController->GetUser()) {
        if (EmailText) EmailText->SetText(_userController->GetUser()->Email);
        ShowLastSync();
    }
    if (ErrorText) {
        // Visibility and text are restored from the stored pair, so an error set earlier by
        // ShowError survives a redraw until HideErrors clears it.
        ErrorText->GetNode().SetActive(_isError);
        ErrorText->SetText(_errorText);
    }
    ShowLoading(false);
    if (SignUpButton) SignUpButton->GetNode().SetActive(true);
    if (LoginButton) LoginButton->GetNode().SetActive(true);
}

// Called both by Refresh and by the upload event. The event can fire in any state and before a
// profile exists, hence the checks; writing to the label while its panel is hidden does no harm.
void CloudSavePopup::ShowLastSync() {
    if (!LastSyncText || !_userController || !_userController->GetUser()) return;
    LastSyncText->SetText(LastSyncLabel(_userController->GetUser()->LastSyncedTime, Util::GetUTCNow()));
}

std::string CloudSavePopup::ResetMailSentMessage(const std::string& mailFolder) {
    std::string message = "Password reset mail sent! Type the code from the mail and a new password.";
    // The folder sentence is added just for a backend that reports one. With an empty folder the
    // message ends after "a new password."
    if (!mailFolder.empty()) message += " This game's own server keeps its mail in " + mailFolder;
    return message;
}

std::string CloudSavePopup::LastSyncLabel(int lastSyncedTime, int now) {
    // -1 marks a profile that was never uploaded and must be caught before the subtraction.
    // Otherwise, with now at 1000 and the last sync at 940, the 60 elapsed seconds go to the
    // formatter. Both values must be in UTC seconds.
    if (lastSyncedTime == -1) return "Not Synced";
    return "Synced " + Util::GetMinutesSecondsFromSecondsSync(now - lastSyncedTime) + " ago";
}

// The one place that switches panels, which keeps at most one state panel active. It leaves
// messages alone, so callers that change state clear or set them separately.
void CloudSavePopup::ShowState(CloudSaveState state) {
    _state = state;
    if (SignUpPanel) SignUpPanel->SetActive(state == CloudSaveState::SignUp);
    if (LoginPanel) LoginPanel->SetActive(state == CloudSaveState::Login);
    if (LoggedInPanel) LoggedInPanel->SetActive(state == CloudSaveState::LoggedIn);
    // The question is not a state of its own, so each state change closes it. This is what makes
    // Cancel work by simply showing LoggedIn again.
    if (LogOutPanel) LogOutPanel->SetActive(false);
    if (ResetPanel) ResetPanel->SetActive(state == CloudSaveState::ResetPassword);
}

void CloudSavePopup::ShowError(const std::string& message) {
    // The error is stored as well as shown, so that Refresh can restore it and ErrorMessage can
    // report it.
    _isError = true;
    _errorText = message;
    if (InfoText) InfoText->GetNode().SetActive(false);
    if (ErrorText) {
        ErrorText->SetText(message);
        ErrorText->GetNode().SetActive(true);
    }
    // Makes room for the message line: a panel measured at 760 grows by 88.32. The height is
    // assigned, not added, so repeated errors do not make it grow further.
    if (ContentRectTransform) ContentRectTransform->SizeDelta.y = CONTENT_HEIGHT_WITH_MESSAGE;
}

// Unlike an error, an info line is not stored. It also leaves ErrorText as it is, relying on the
// HideErrors call made at the click that led here.
void CloudSavePopup::ShowInfo(const std::string& message) {
    if (InfoText) {
        InfoText->SetText(message);
        InfoText->GetNode().SetActive(true);
    }
    if (ContentRectTransform) ContentRectTransform->SizeDelta.y = CONTENT_HEIGHT_WITH_MESSAGE;
}

void CloudSavePopup::HideErrors() {
    _isError = false;
    _errorText.clear();
    if (ErrorText) ErrorText->GetNode().SetActive(false);
    if (InfoText) InfoText->GetNode().SetActive(false);
    // _defaultHeight is 0 until Awake has measured the panel; without this check an earlier call
    // would collapse the popup to nothing.
    if (ContentRectTransform && _defaultHeight > 0.0f) ContentRectTransform->SizeDelta.y = _defaultHeight;
    ShowLoading(false);
}

void CloudSavePopup::ShowLoading(bool show) {
    if (Loading) Loading->SetActive(show);
    // The old tween is stopped on both show and hide. Starting a second one over it would leave
    // two endless loops turning the same node, with just the newer one still reachable through
    // _spin.
    if (_spin) _spin->Kill();
    _spin = nullptr;
    if (!show || !LoadingImage) return;
    Node& image = LoadingImage->GetNode();
    // Each spin starts upright and makes one full turn in 0.3 seconds. Since -360 degrees looks
    // the same as 0, the restart between loops is not visible, and linear easing keeps the speed
    // even across it.
    image.SetLocalRotation(0.0f);
    _spin = NodeTweens::RotateLocal(image, -360.0f, SPIN_TIME);
    _spin->SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
}

// Stops at the first failure, e-mail before password, so the player sees one message at a time. It
// shows the error itself; callers just return on false.
bool CloudSavePopup::Validate(const std::string& email, const std::string& password) {
    if (!AccountRules::IsValidEmail(email)) {
        ShowError("Email is not valid!");
        return false;
    }
    if (!AccountRules::IsValidPassword(password)) {
        ShowError("Passwords must be at least 6 characters long!");
        return false;
    }
    return true;
}

void CloudSavePopup::OnSignUpButtonClicked() {
    HideErrors();
    std::string email = SignUpEmailInput ? SignUpEmailInput->GetText() : "";
    std::string password = SignUpPasswordInput ? SignUpPasswordInput->GetText() : "";
    if (!Validate(email, password) || !_accounts) return;
    if (_userController && _userController->GetUser()) _userController->GetUser()->Email = email;
    if (_popupController) _popupController->ShowNetworkRequestPopup();
    // The answer arrives later and the lambda holds a raw this, so it is wrapped by a handle on
    // this component. New service calls from this popup need the same wrapping.
    _accounts->SignUp(email, password, ComponentHandle(*this).Guard([this](bool ok, const std::string& code) {
        OnSignUpAnswer(ok, code);
    }));
}

void CloudSavePopup::OnSignUpAnswer(bool ok, const std::string& code) {
    if (!ok) {
        if (_popupController) _popupController->ShowNetworkRequestError(AccountMessages::SignUp(code));
        // HideErrors ran at the click, so this redraw shows the sign-up panel without an error
        // line; the service's message appears in the network overlay instead.
        Refresh();
        return;
    }
    if (_popupController) _popupController->CloseNetworkRequestPopup();
    if (_accounts && _accounts->CurrentUser()) {
        // The account must be copied before the Refresh below, which reads the e-mail from the
        // profile and the panel from _state.
        TakeAccount();
        if (_tracking) _tracking->SendAdjustEvent("registration");
    }
    Refresh();
}

void CloudSavePopup::OnLoginButtonClicked() {
    HideErrors();
    std::string email = LoginEmailInput ? LoginEmailInput->GetText() : "";
    std::string password = LoginPasswordInput ? LoginPasswordInput->GetText() : "";
    if (!Validate(email, password) || !_accounts) return;
    if (_userController && _userController->GetUser()) _userController->GetUser()->Email = email;
    if (_popupController) _popupController->ShowNetworkRequestPopup();
    _accounts->SignIn(email, password, ComponentHandle(*this).Guard([this](bool ok, const std::string& code) {
        OnSignInAnswer(ok, code);
    }));
}

void CloudSavePopup::OnSignInAnswer(bool ok, const std::string& code) {
    if (!ok) {
        if (_popupController) _popupController->ShowNetworkRequestError(AccountMessages::SignIn(code));
        Refresh();
        return;
    }
    if (_popupController) _popupController->CloseNetworkRequestPopup();
    if (_accounts && _accounts->CurrentUser()) TakeAccount();
    Refresh();
    // Requested after TakeAccount, so the profile already carries the new account's UserId when
    // the sync starts. The sign-up answer makes no such request.
    if (_functions) _functions->SyncRequest();
}

// Copies the signed-in account into the profile and moves to LoggedIn without drawing. It uses
// _accounts and CurrentUser unchecked, so callers test both first and call Refresh afterwards.
void CloudSavePopup::TakeAccount() {
    auto account = _accounts->CurrentUser();
    if (_userController && _userController->GetUser()) {
        _userController->GetUser()->Email = account->Email;
        _userController->GetUser()->UserId = account->UserId;
    }
    _state = CloudSaveState::LoggedIn;
}

void CloudSavePopup::OnForgotPasswordButtonClicked() {
    HideErrors();
    std::string email = LoginEmailInput ? LoginEmailInput->GetText() : "";
    if (!AccountRules::IsValidEmail(email)) return ShowError("Email is not valid!");
    if (!_accounts) return;
    // This request uses the popup's own spinner and error line, where sign-up, sign-in and the new
    // password use the network overlay.
    ShowLoading(true);
    _accounts->SendPasswordReset(
        email, ComponentHandle(*this).Guard([this](bool ok, const std::string& code) { OnResetMailAnswer(ok, code); }));
}

void CloudSavePopup::OnResetMailAnswer(bool ok, const std::string& code) {
    // The spinner sits where the messages appear, so it is hidden before either outcome writes
    // one.
    ShowLoading(false);
    if (!ok) return ShowError(AccountMessages::PasswordResetMail(code));
    // The mail holds a code; the next step takes it with the new password.
    ShowState(CloudSaveState::ResetPassword);
    if (ResetMessageText) ResetMessageText->SetText(ResetMailSentMessage(BackendEndpoint::Main().MailFolder()));
    // Leftovers from an earlier attempt are cleared, since a code belongs to one mail and should
    // not be sent again by mistake.
    if (ResetCodeInput) ResetCodeInput->SetText("");
    if (ResetPasswordInput) ResetPasswordInput->SetText("");
    ShowInfo("Password reset mail sent!");
}

void CloudSavePopup::OnResetPasswordButtonClicked() {
    HideErrors();
    std::string code = ResetCodeInput ? ResetCodeInput->GetText() : "";
    std::string password = ResetPasswordInput ? ResetPasswordInput->GetText() : "";
    // An empty code is caught locally but worded through AccountMessages, by passing the error
    // code a service would use. The message text thus stays in one place.
    if (code.empty()) return ShowError(AccountMessages::Sentence("MISSING_OOB_CODE"));
    if (!AccountRules::IsValidPassword(password)) return ShowError("Passwords must be at least 6 characters long!");
    if (!_accounts) return;
    if (_popupController) _popupController->ShowNetworkRequestPopup();
    _accounts->ResetPassword(code, password, ComponentHandle(*this).Guard([this](bool ok, const std::string& answer) {
        OnNewPasswordAnswer(ok, answer);
    }));
}

void CloudSavePopup::OnNewPasswordAnswer(bool ok, const std::string& code) {
    if (!ok) {
        if (_popupController) _popupController->ShowNetworkRequestError(AccountMessages::NewPassword(code));
        // The reset panel stays open with its input intact, so the player can correct the code or
        // password and try again without a new mail.
        return;
    }
    if (_popupController) _popupController->CloseNetworkRequestPopup();
    ShowState(CloudSaveState::Login);
    // The old password no longer applies, so it is cleared. The e-mail typed before the reset
    // stays in its field, leaving just the new password to enter.
    if (LoginPasswordInput) LoginPasswordInput->SetText("");
    // Comes after the state change but does not depend on it, because ShowState leaves messages
    // untouched. Resetting the password does not sign the player in.
    ShowInfo("Password changed. Sign in with your new password.");
}

void CloudSavePopup::OnBackToLoginButtonClicked() {
    HideErrors();
    ShowState(CloudSaveState::Login);
}

void CloudSavePopup::OnSignUpTextButtonClicked() {
    HideErrors();
    ShowState(CloudSaveState::SignUp);
}

void CloudSavePopup::OnSignInTextButtonClicked() {
    HideErrors();
    ShowState(CloudSaveState::Login);
}

void CloudSavePopup::OnTermsOfServiceButtonClicked() {
    LinkOpener::Open(BuildSettings::Main().GetOr(TERMS_OF_SERVICE_SETTING, ""));
}

void CloudSavePopup::OnLogOutButtonClicked() {
    // _state stays LoggedIn while the question shows; just the two nodes are swapped. Code that
    // reads State during the question therefore still sees LoggedIn.
    if (LoggedInPanel) LoggedInPanel->SetActive(false);
    if (LogOutPanel) LogOutPanel->SetActive(true);
}

void CloudSavePopup::OnLogOutCancelButtonClicked() { ShowState(CloudSaveState::LoggedIn); }

void CloudSavePopup::OnLogOutLastButtonClicked() {
    if (_userController && _userController->GetUser()) {
        // Just the identity is removed from the profile. The rest of it is left in place, which is
        // what the question on the panel promises the player.
        _userController->GetUser()->Email = "";
        _userController->GetUser()->UserId = "";
    }
    if (_accounts) _accounts->SignOut();
    // Init reads this flag, so clearing it makes the next opening start at sign-up instead of the
    // signed-in panel.
    AnalyticsController::IsFirebaseUserLoggedIn = false;
    if (_scenes) _scenes->OpenScene(SceneNames::GAMEPLAY_SCENE, SceneTransition::Black);
    Close();
}

void CloudSavePopup::OnCloseButtonClicked() { Close(); }

}  // namespace ringfort
