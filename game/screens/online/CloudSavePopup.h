#pragma once

#include "engine/core/Subscription.h"
#include "engine/tween/Tween.h"
#include "game/screens/widgets/Popup.h"

#include <string>

namespace ringfort {

class AccountService;
class Button;
class FunctionsController;
struct GameContext;
class Image;
class InputField;
class Node;
class PWPopupController;
class RectTransform;
class SceneLoadingController;
class Text;
class TrackingController;
class UserController;

/// The account popup: sign up, sign in, the password-reset mail and the new password it allows,
/// and log out. Service errors go to the network-request overlay as sentences; what the player
/// typed wrong stays in the popup.
class CloudSavePopup : public Popup {
public:
    /// ResetPassword: the code of the reset mail and a new password are asked for.
    enum class CloudSaveState { SignUp = 0, Login = 1, LoggedIn = 2, ResetPassword = 3 };

    static constexpr float CONTENT_HEIGHT_WITH_MESSAGE = 848.32f;
    /// Where the terms-of-service button leads, unless the build settings name a page.
    static constexpr const char* TERMS_OF_SERVICE_SETTING = "TermsOfServiceUrl";

    Node* SignUpPanel = nullptr;
    Node* LoginPanel = nullptr;
    Node* LoggedInPanel = nullptr;
    Node* LogOutPanel = nullptr;
    Node* ResetPanel = nullptr;
    Text* ResetMessageText = nullptr;
    InputField* ResetCodeInput = nullptr;
    InputField* ResetPasswordInput = nullptr;
    Text* ErrorText = nullptr;
    Text* InfoText = nullptr;
    InputField* SignUpEmailInput = nullptr;
    InputField* SignUpPasswordInput = nullptr;
    InputField* LoginEmailInput = nullptr;
    InputField* LoginPasswordInput = nullptr;
    Button* SignUpButton = nullptr;
    Button* LoginButton = nullptr;
    Node* Loading = nullptr;
    Image* LoadingImage = nullptr;
    Text* EmailText = nullptr;
    Text* LastSyncText = nullptr;
    RectTransform* ContentRectTransform = nullptr;

    /// Builds the popup into a template root, working with the context's controllers.
    static void BuildTemplate(Node& root, const GameContext& context);

    void Init(std::function<void()> onComplete) override;
    void OnSignUpButtonClicked();
    void OnLoginButtonClicked();
    void OnForgotPasswordButtonClicked();
    void OnSignUpTextButtonClicked();
    void OnSignInTextButtonClicked();
    void OnTermsOfServiceButtonClicked();
    void OnLogOutButtonClicked();
    void OnLogOutLastButtonClicked();
    void OnLogOutCancelButtonClicked();
    void OnCloseButtonClicked();
    /// Sets the new password with the mailed code, then asks the player to sign in with it.
    void OnResetPasswordButtonClicked();
    /// Back from the new-password step to the sign-in panel.
    void OnBackToLoginButtonClicked();

    CloudSaveState State() const { return _state; }
    const std::string& ErrorMessage() const { return _errorText; }
    /// The text shown for the time since the last upload.
    static std::string LastSyncLabel(int lastSyncedTime, int now);
    /// What the new-password step says once the mail went out; mailFolder is where this game's
    /// own server puts its mail (empty for another server, whose mail really is sent).
    static std::string ResetMailSentMessage(const std::string& mailFolder);

    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();
    void ShowState(CloudSaveState state);
    void ShowError(const std::string& message);
    void ShowInfo(const std::string& message);
    void HideErrors();
    void ShowLoading(bool show);
    bool Validate(const std::string& email, const std::string& password);
    void OnSignUpAnswer(bool ok, const std::string& code);
    void OnSignInAnswer(bool ok, const std::string& code);
    void OnResetMailAnswer(bool ok, const std::string& code);
    void OnNewPasswordAnswer(bool ok, const std::string& code);
    void ShowLastSync();
    void TakeAccount();

    AccountService* _accounts = nullptr;
    UserController* _userController = nullptr;
    PWPopupController* _popupController = nullptr;
    FunctionsController* _functions = nullptr;
    TrackingController* _tracking = nullptr;
    SceneLoadingController* _scenes = nullptr;
    CloudSaveState _state = CloudSaveState::SignUp;
    std::string _errorText;
    bool _isError = false;
    float _defaultHeight = 0.0f;
    TweenPtr _spin;
    Subscription _synced;
};

}  // namespace ringfort
