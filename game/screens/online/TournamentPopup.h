#pragma once

#include "engine/core/Scheduler.h"
#include "engine/core/Subscription.h"
#include "game/rules/online/FunctionsResponseDTO.h"
#include "game/screens/widgets/Popup.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ringfort {

class Button;
class FunctionsController;
struct GameContext;
class LeagueDisplayUI;
class Node;
class RectTransform;
class SceneLoadingController;
class Text;
class TournamentListUI;
class TournamentRewardsPanelUI;
class UserController;

/// The joined tournament: time left, standings, and (from the menu) the Enter button that starts
/// a new attempt. From the battle screen it is view-only and shows the running attempt's wave.
class TournamentPopup : public Popup {
public:
    /// A fetch younger than this (engine seconds) is reused instead of asking again.
    static constexpr float REFETCH_AFTER_SECONDS = 30.0f;
    /// Content height when the join area is shown.
    static constexpr float JOIN_CONTENT_HEIGHT = 1159.0f;

    /// The last tournament fetched or joined.
    static inline thread_local ringfort::TournamentDTO TournamentDTO;
    /// Engine time of the last fetch; -1 before any.
    static inline thread_local float LastFetchTime = -1.0f;

    /// Set by the opener: true = the player may start an attempt, false = view only.
    bool IsJoinEnabled = false;

    LeagueDisplayUI* League = nullptr;
    Text* TimeText = nullptr;
    Node* JoinArea = nullptr;
    Button* EnterButton = nullptr;
    Node* Loading = nullptr;
    TournamentListUI* List = nullptr;
    RectTransform* ContentRectTransform = nullptr;

    TournamentRewardsPanelUI* RewardsPanel = nullptr;

    /// Builds the popup into a template root, working with the context's controllers.
    static void BuildTemplate(Node& root, const GameContext& context);

    /// Unix seconds now (default: the device's UTC clock).
    void SetClock(std::function<int()> clock) { _clock = std::move(clock); }

    void Init(std::function<void()> onComplete) override;
    void OnEnterClicked();
    void OnCloseButtonClicked() { Close(); }
    void OnRewardsClicked();

    int FinishTime() const { return _finishTime; }
    /// The player's place in the shown list, 0-based; -1 when absent.
    int PlayerIndex() const { return _playerIndex; }
    bool IsCloseWaitPending() const;

    void Awake() override;
    void OnDestroy() override;

private:
    int Now() const;
    void RefreshTimeText();
    void Fetch();
    void OnFetched(bool ok, const std::optional<GetTournamentResponseDTO>& answer);
    void ApplyTournament();
    void ShowList();
    void RestartCloseWait();
    void CancelWaits();

    FunctionsController* _functions = nullptr;
    UserController* _userController = nullptr;
    SceneLoadingController* _scenes = nullptr;
    std::function<int()> _clock;
    int _finishTime = -1;
    int _playerIndex = -1;
    WaitHandle _ticker = 0;
    WaitHandle _closeWait = 0;
};

}  // namespace ringfort
