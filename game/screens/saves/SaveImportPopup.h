#pragma once

#include "game/rules/profile/User.h"
#include "game/screens/saves/SaveSummaryUI.h"
#include "game/screens/widgets/Popup.h"

#include <optional>
#include <string>

namespace ringfort {

class FunctionsController;
struct GameContext;
class Node;
class SceneLoadingController;
class Text;
class UserController;

/// Imports a save from the clipboard or from the data folder's save file: shows what the save
/// holds and asks before it replaces the profile; a text that is not a good save is refused
/// with the reason, and nothing changes.
class SaveImportPopup : public Popup {
public:
    static constexpr const char* NOTHING_CHANGED = " Nothing was changed.";
    static constexpr const char* QUESTION_TEXT = "Replace your progress with this save?";
    static constexpr const char* KEPT_TEXT = "Your current progress is kept as a backup.";

    Text* FilePathText = nullptr;
    Text* MessageText = nullptr;
    Node* ConfirmPanel = nullptr;

    /// Builds the popup into a template root, working with the context's controllers.
    static void BuildTemplate(Node& root, const GameContext& context);

    void Init(std::function<void()> onComplete) override;
    void OnFromClipboardClicked();
    void OnFromFileClicked();
    void OnReplaceClicked();
    void OnCancelClicked();

    /// The save waiting for the player's answer, if any.
    const std::optional<User>& Candidate() const { return _candidate; }

    void Awake() override;

private:
    void Offer(const std::optional<User>& profile, const std::string& problem);
    void ShowMessage(const std::string& message);

    UserController* _userController = nullptr;
    FunctionsController* _functions = nullptr;
    SceneLoadingController* _scenes = nullptr;
    SaveSummaryUI _summary;
    std::optional<User> _candidate;
};

}  // namespace ringfort
