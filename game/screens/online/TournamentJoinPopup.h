#pragma once

#include "engine/core/Subscription.h"
#include "engine/tween/Tween.h"
#include "game/rules/online/FunctionsResponseDTO.h"
#include "game/screens/widgets/Popup.h"

#include <memory>
#include <optional>
#include <vector>

namespace ringfort {

class Button;
class FunctionsController;
struct GameContext;
class LeagueDisplayUI;
class Node;
class SceneLoadingController;
class Text;
class TournamentRewardsPanelUI;
class UserController;

/// Offers joining today's tournament in the player's league; a joined tournament starts an attempt.
class TournamentJoinPopup : public Popup {
public:
    /// Seconds of one full turn of the loading spinner.
    static constexpr float SPINNER_TURN_SECONDS = 0.3f;
    static constexpr const char* JOIN_ERROR_TEXT = "Could not join the tournament. Please try again.";

    LeagueDisplayUI* League = nullptr;
    Text* EntryFeeText = nullptr;
    Button* EnterButton = nullptr;
    Text* ErrorText = nullptr;
    Node* Loading = nullptr;

    TournamentRewardsPanelUI* RewardsPanel = nullptr;

    /// Builds the popup into a template root, working with the context's controllers.
    static void BuildTemplate(Node& root, const GameContext& context);

    void Init(std::function<void()> onComplete) override;
    void OnEnterClicked();
    void OnCloseButtonClicked() { Close(); }
    void OnRewardsClicked();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnJoined(bool ok, const std::optional<JoinTournamentResponseDTO>& answer);
    void ShowSpinner(bool shown);

    FunctionsController* _functions = nullptr;
    UserController* _userController = nullptr;
    SceneLoadingController* _scenes = nullptr;
    TweenPtr _spin;
};

}  // namespace ringfort
