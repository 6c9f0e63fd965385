#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vec2.h"
#include "engine/tween/Tween.h"
#include "game/rules/online/FunctionsResponseDTO.h"
#include "game/rules/online/TournamentButtonState.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ringfort {

class Button;
class FunctionsController;
struct GameContext;
class Node;
class PWPopupController;
class Text;
class UserController;

/// The main menu's tournament button: offers joining on a tournament day, opens the running
/// tournament, offers the claim once it ended, or waits ("Next In") for the next tournament day.
class TournamentMenuButtonUI : public Component {
public:
    /// A running tournament that ends within this many seconds is re-evaluated when it ends.
    static constexpr int END_WAIT_WINDOW_SECONDS = 600;

    /// The last tournament fetched by the button (the claim popup reads it).
    static inline thread_local ringfort::TournamentDTO TournamentDTO;
    /// The player's result in it, once the backend has settled it (the claim popup shows it).
    static inline thread_local std::optional<TournamentResultDTO> TournamentResult;
    /// Engine time of the last fetch; -1 before any.
    static inline thread_local float LastFetchTime = -1.0f;

    Button* TournamentButton = nullptr;
    Node* NotificationBadge = nullptr;
    Text* NextInText = nullptr;

    /// Puts the button, its badge and its "Next In" text on parent, working with the context's
    /// controllers.
    static TournamentMenuButtonUI& Build(Node& parent, Vec2 anchor, Vec2 position, const GameContext& context);

    /// Unix seconds now (default: the device's UTC clock).
    void SetClock(std::function<int()> clock) { _clock = std::move(clock); }

    /// Re-evaluates the button.
    void Init();
    void OnTournamentButtonClicked();

    TournamentButtonState State() const { return _state; }
    /// Whether a wait for the tournament's end is pending.
    bool IsEndWaitPending() const;

    void Awake() override;
    /// The menu opens tournaments to every player who reaches it, then evaluates the button.
    void Start() override;
    void OnDestroy() override;

private:
    int Now() const;
    void InitUI();
    void OnFetched(bool ok, const std::optional<GetTournamentResponseDTO>& answer);
    void ShowState();
    void OpenForState();
    void PlayBadge();
    void HideBadge();
    void CancelEndWait();

    FunctionsController* _functions = nullptr;
    UserController* _userController = nullptr;
    PWPopupController* _popupController = nullptr;
    std::function<int()> _clock;
    TournamentButtonState _state = TournamentButtonState::Inactive;
    TweenPtr _badgeTween;
    WaitHandle _endWait = 0;
    std::vector<Subscription> _subscriptions;
};

}  // namespace ringfort
