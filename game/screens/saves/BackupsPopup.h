#pragma once

#include "game/screens/saves/SaveSummaryUI.h"
#include "game/screens/widgets/Popup.h"
#include "game/systems/profile/ProfileBackup.h"

#include <optional>
#include <string>
#include <vector>

namespace ringfort {

class FunctionsController;
struct GameContext;
class Node;
class SceneLoadingController;
class Text;
class UserController;

/// The profile's daily backups, newest first: choosing one shows its day and progress and asks
/// before it is restored; the profile it replaces is kept as today's backup first.
class BackupsPopup : public Popup {
public:
    /// Rows shown: one per kept backup.
    static constexpr int ROWS = 5;
    static constexpr const char* EMPTY_TEXT = "No backups yet.";

    Text* EmptyText = nullptr;
    Text* MessageText = nullptr;
    Text* QuestionText = nullptr;
    Node* ConfirmPanel = nullptr;

    /// Builds the popup into a template root, working with the context's controllers.
    static void BuildTemplate(Node& root, const GameContext& context);

    void Init(std::function<void()> onComplete) override;
    void OnBackupClicked(int row);
    void OnRestoreClicked();
    void OnCancelClicked();

    /// The text of a backup's row.
    static std::string RowText(const ProfileBackup& backup);
    /// The question asked before a backup is restored.
    static std::string QuestionFor(const ProfileBackup& backup);

    void Awake() override;

private:
    void ShowRows();
    void ShowMessage(const std::string& message);

    UserController* _userController = nullptr;
    FunctionsController* _functions = nullptr;
    SceneLoadingController* _scenes = nullptr;
    std::vector<ProfileBackup> _backups;
    std::optional<ProfileBackup> _chosen;
    SaveSummaryUI _summary;
};

}  // namespace ringfort
