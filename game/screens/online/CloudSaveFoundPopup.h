#pragma once

#include "game/rules/online/FunctionsResponseDTO.h"
#include "game/screens/widgets/Popup.h"

#include <memory>
#include <string>

namespace ringfort {

class AccountService;
class FunctionsController;
struct GameContext;
class Node;
class RemoteFunctions;
class SceneLoadingController;
class Text;
class UserController;

/// The choice when the cloud holds another save: take the cloud's profile, or keep this one and
/// erase the cloud copy and upload this one in its place.
class CloudSaveFoundPopup : public Popup {
public:
    /// The conflicting answer, written by the opener.
    ringfort::SyncResponseDTO SyncResponseDTO;
    /// Shown when the cloud's copy cannot be read; nothing is changed then.
    static constexpr const char* UNREADABLE_CLOUD_SAVE = "The cloud save could not be read. Nothing was changed.";

    Text* LocalText = nullptr;
    Text* CloudText = nullptr;
    Text* LocalGemText = nullptr;
    Text* CloudGemText = nullptr;
    Node* OverridePanel = nullptr;
    Node* Loading = nullptr;
    Text* ErrorText = nullptr;

    /// Builds the popup into a template root, working with the context's controllers.
    static void BuildTemplate(Node& root, const GameContext& context);

    void Init(std::function<void()> onComplete) override;
    void OnUseCloudButtonClicked();
    void OnUseLocalButtonClicked();
    void OnOverrideCloudSaveClicked();
    void OnCloseOverrideButtonClicked();

    /// "Highest Wave: " and the first tier's best wave of a profile record's bytes (0 when none).
    static std::string HighestWaveText(const std::string& userData);

    void Awake() override;

private:
    void OnOverrideAnswer(bool ok, const std::string& result);
    void ShowError(const std::string& message);

    RemoteFunctions* _functions = nullptr;
    UserController* _userController = nullptr;
    AccountService* _accounts = nullptr;
    FunctionsController* _uploads = nullptr;
    SceneLoadingController* _scenes = nullptr;
};

}  // namespace ringfort
