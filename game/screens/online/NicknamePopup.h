#pragma once

#include "game/screens/widgets/Popup.h"

#include <memory>
#include <string>

namespace ringfort {

class FunctionsController;
struct GameContext;
class InputField;
class Node;
class RectTransform;
class Text;
class UserController;

/// The name shown in tournaments: 3 or more letters and digits, set once the backend answered.
class NicknamePopup : public Popup {
public:
    /// Shown instead of sending when no player is signed in (the backend keeps names of accounts).
    static constexpr const char* SIGN_IN_FIRST = "Sign in to Cloud Save first to choose a nickname.";
    static constexpr float ENLARGED_HEIGHT = 567.2035f;
    static constexpr std::size_t MIN_LENGTH = 3;

    InputField* NicknameInput = nullptr;
    Text* WarningText = nullptr;
    Node* Loading = nullptr;
    RectTransform* ContentRectTransform = nullptr;

    /// Builds the popup into a template root, working with the context's controllers.
    static void BuildTemplate(Node& root, const GameContext& context);

    void Init(std::function<void()> onComplete) override;
    void OnDoneClicked();
    void OnCloseButtonClicked() { Close(); }

    /// Only letters A-Z, a-z and digits.
    static bool HasOnlyNameCharacters(const std::string& name);

    void Awake() override;

private:
    void Send(const std::string& name);
    void ShowWarning(const std::string& message);

    FunctionsController* _functions = nullptr;
    UserController* _userController = nullptr;
    float _defaultHeight = 0.0f;
};

}  // namespace ringfort
