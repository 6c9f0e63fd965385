#pragma once

#include "engine/core/Hook.h"
#include "engine/core/Subscription.h"
#include "game/rules/online/FunctionsResponseDTO.h"
#include "game/rules/online/TournamentDTO.h"
#include "game/screens/widgets/Popup.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ringfort {

class Button;
class FunctionsController;
struct GameContext;
class LeagueDisplayUI;
class Node;
class Text;
class TournamentListUI;
class UserController;

/// The result of an ended tournament as the backend decided it: the player's place, prize and
/// promotion, and the claim, which the backend pays once.
class TournamentClaimPopup : public Popup {
public:
    /// Raised after a claim; the menu's tournament button re-evaluates.
    static inline thread_local Hook<> TournamentClaimed;

    /// Shown when the backend says the prize was paid before (another device, a restored backup).
    static constexpr const char* ALREADY_CLAIMED_TEXT = "This prize was already claimed.";
    /// Shown when the claim did not reach the backend; the popup stays for another try.
    static constexpr const char* CLAIM_FAILED_TEXT = "Could not reach the server. Please try again.";

    /// What an ended tournament gives the player.
    struct Result {
        int Rank = 0;  // 1-based; 0 when the backend gave none
        bool Promoted = false;
        int GemReward = 0;
        int PotionReward = 0;
    };
    static Result FromBackend(const std::optional<TournamentResultDTO>& result);

    Text* PlaceText = nullptr;
    Text* GemText = nullptr;
    Text* PotionText = nullptr;
    Text* PromotionText = nullptr;
    LeagueDisplayUI* League = nullptr;
    Node* LeaderboardPanel = nullptr;
    LeagueDisplayUI* LeaderboardLeague = nullptr;
    TournamentListUI* Leaderboard = nullptr;

    /// Builds the popup into a template root, working with the context's controllers.
    static void BuildTemplate(Node& root, const GameContext& context);

    void Init(std::function<void()> onComplete) override;
    void OnClaimClicked();
    void OnLeaderboardClicked();
    void OnLeaderboardCloseClicked();

    void Awake() override;

private:
    void OnClaimAnswered(bool ok, const std::optional<ClaimTournamentResponseDTO>& answer);
    void FinishClaim(int gems, int league);
    void Warn(const std::string& message);

    UserController* _userController = nullptr;
    FunctionsController* _functions = nullptr;
    Button* _claimButton = nullptr;
    Result _result;
};

}  // namespace ringfort
