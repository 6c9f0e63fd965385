#pragma once

#include "engine/core/Hook.h"
#include "engine/core/Subscription.h"
#include "game/rules/online/TournamentDTO.h"
#include "game/screens/widgets/Popup.h"

#include <string>
#include <vector>

namespace ringfort {

class LeagueDisplayUI;
class Node;
class Text;
class TournamentListUI;
class UserController;

/// The result of an ended tournament: the player's place, prize and promotion, and the claim.
class TournamentClaimPopup : public Popup {
public:
    /// Raised after a claim; the menu's tournament button re-evaluates.
    static inline thread_local Hook<> TournamentClaimed;

    /// What an ended tournament gives the player.
    struct Result {
        int Rank = 0;  // 1-based; 0 when the player is not listed
        bool Promoted = false;
        int GemReward = 0;
        int PotionReward = 0;
    };
    static Result ResultFor(const TournamentDTO& tournament, const std::string& userId, int league);

    Text* PlaceText = nullptr;
    Text* GemText = nullptr;
    Text* PotionText = nullptr;
    Text* PromotionText = nullptr;
    LeagueDisplayUI* League = nullptr;
    Node* LeaderboardPanel = nullptr;
    LeagueDisplayUI* LeaderboardLeague = nullptr;
    TournamentListUI* Leaderboard = nullptr;

    static void BuildTemplate(Node& root);

    void SetUserController(UserController* users) { _userController = users; }
    void Init(std::function<void()> onComplete) override;
    void OnClaimClicked();
    void OnLeaderboardClicked();
    void OnLeaderboardCloseClicked();

    void Awake() override;

private:
    UserController* _userController = nullptr;
    Result _result;
};

}  // namespace ringfort
