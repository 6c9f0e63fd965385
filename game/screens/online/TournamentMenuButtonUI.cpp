/*
 * Drives the menu's tournament button as a small state machine over the user's profile and the
 * backend's answer. InitUI decides directly when no tournament is joined and otherwise requests
 * it, leaving OnFetched to pick the state; both end in ShowState, which applies it to the nodes. A
 * click passes through several checks before OpenForState picks the popup for the state. The
 * fetched tournament and result go into static members shared with other screens. A claimed prize
 * or a tournament about to end triggers InitUI again.
 */
#include "game/screens/online/TournamentMenuButtonUI.h"

#include "engine/core/ComponentHandle.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/systems/analytics/AnalyticsController.h"
#include "game/systems/online/FunctionsController.h"
#include "game/screens/online/TournamentClaimPopup.h"
#include "game/screens/online/TournamentPopup.h"
#include "game/rules/online/TournamentRules.h"
#include "game/rules/online/Util.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/GameContext.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {
constexpr float BADGE_GROW_SECONDS = 0.15f;
constexpr float BADGE_SETTLE_SECONDS = 0.1f;
constexpr float BADGE_OVERSHOOT = 1.1f;
}  // namespace

TournamentMenuButtonUI& TournamentMenuButtonUI::Build(Node& parent, Vec2 anchor, Vec2 position,
                                                      const GameContext& context) {
    Image& holder =
        UiFactory::Panel(parent, "TournamentMenuButton", anchor, {200.0f, 230.0f}, position, Color{0, 0, 0, 0}, 0.0f);
    Node& node = holder.GetNode();
    auto* ui = node.AddComponent<TournamentMenuButtonUI>();
    ui->_functions = context.Functions;
    ui->_userController = context.Users;
    ui->_popupController = context.Popups;
    Button& button = UiFactory::IconButton(node, "TournamentButton", IconId::Trophy, {0.5f, 1.0f}, 160.0f,
                                           {0.0f, -80.0f}, UiPalette::Panel, UiPalette::Accent);
    ui->TournamentButton = &button;
    UiFactory::Label(button.GetNode(), "TournamentButtonLabel", "Tournament", {0.5f, 0.0f}, {240.0f, 44.0f},
                     {0.0f, -26.0f}, 30.0f, UiPalette::Text, true);
    Image& badge = UiFactory::Panel(button.GetNode(), "TournamentNotification", {1.0f, 1.0f}, {44.0f, 44.0f},
                                    {-10.0f, -10.0f}, UiPalette::Danger, 22.0f);
    ui->NotificationBadge = &badge.GetNode();
    // Under the button's label, so the countdown never sits on the trophy.
    ui->NextInText = &UiFactory::Label(node, "TournamentNextInText", "", {0.5f, 1.0f}, {240.0f, 84.0f}, {0.0f, -258.0f},
                                       UiPalette::SmallSize, UiPalette::Text, true);
    return *ui;
}

void TournamentMenuButtonUI::Awake() {
    _subscriptions.push_back(TournamentClaimPopup::TournamentClaimed.Subscribe([this] { InitUI(); }));
    if (TournamentButton)
        _subscriptions.push_back(TournamentButton->OnClick.Subscribe([this] { OnTournamentButtonClicked(); }));
    // The button starts as Inactive with a badge of zero scale, so nothing is offered until InitUI
    // has run and PlayBadge has a size to grow from.
    _state = TournamentButtonState::Inactive;
    if (NotificationBadge) NotificationBadge->SetLocalScale({0.0f, 0.0f});
    if (NextInText) NextInText->GetNode().SetActive(false);
}

void TournamentMenuButtonUI::Start() {
    // The flag must be set before Init, because InitUI offers Join only to an unlocked user and
    // ShowState hides an inactive button from a locked one.
    if (User* user = _userController ? _userController->GetUser() : nullptr) user->IsTournamentUnlocked = true;
    Init();
}

void TournamentMenuButtonUI::OnDestroy() {
    _subscriptions.clear();
    CancelEndWait();
    if (_badgeTween) _badgeTween->Kill();
}

int TournamentMenuButtonUI::Now() const { return _clock ? _clock() : Util::GetUTCNow(); }

void TournamentMenuButtonUI::Init() { InitUI(); }

// Without a user the current state and visuals stay as they are. An empty TournamentId means
// nothing is joined, so the clock alone chooses between Join and Inactive. A joined tournament
// needs the backend, and until its answer arrives the previous state remains in force.
void TournamentMenuButtonUI::InitUI() {
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user) return;
    if (user->TournamentId.empty()) {
        _state = user->IsTournamentUnlocked && TournamentRules::IsTournamentJoinable(Now())
                     ? TournamentButtonState::Join
                     : TournamentButtonState::Inactive;
        ShowState();
        return;
    }
    if (!_functions) {
        _state = TournamentButtonState::Inactive;
        ShowState();
        return;
    }
    _functions->GetTournamentRequest(
        user->TournamentId,
        ComponentHandle(*this).Guard([this](bool ok, const auto& answer) { OnFetched(ok, answer); }));
}

// The user is looked up again because the answer comes later than the request. A failed request
// makes the button Inactive but leaves the profile and the last fetched data untouched, so a later
// InitUI can ask again.
void TournamentMenuButtonUI::OnFetched(bool ok, const std::optional<GetTournamentResponseDTO>& answer) {
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user) return;
    if (!ok || !answer || !answer->success) {
        _state = TournamentButtonState::Inactive;
        return ShowState();
    }
    // A tournament whose prize the backend paid already (on another device, or before a backup
    // was restored) is over for this profile, like a removed one.
    if (answer->isRemoved || (answer->Result && answer->Result->claimed)) {
        if (answer->playerLeague >= 0) user->TournamentLeague = answer->playerLeague;
        // The reset has to leave TournamentId empty before InitUI runs again; otherwise the same
        // tournament would be requested once more instead of the Join check being made.
        TournamentRules::ResetTournament(*user);
        return InitUI();
    }
    PlayBadge();
    LastFetchTime = static_cast<float>(Time::RealtimeSinceStartup());
    TournamentDTO = answer->Tournament;
    TournamentResult = answer->Result;
    user->TournamentFinishTime = answer->Tournament.finishTime;
    if (answer->playerLeague >= 0) user->TournamentLeague = answer->playerLeague;
    // The status is judged by the server's time, while the wait below is measured with Now().
    switch (TournamentRules::GetTournamentStatus(answer->Tournament.finishTime, answer->serverTime)) {
        case TournamentRules::Stale:
            _state = TournamentButtonState::Inactive;
            TournamentRules::ResetTournament(*user);
            break;
        case TournamentRules::Ended:
            _state = TournamentButtonState::Claim;
            break;
        default: {
            _state = TournamentButtonState::Active;
            int left = answer->Tournament.finishTime - Now();
            // Only a near end gets a wait: 540 seconds left schedules one for 540 seconds, while
            // 600 or more schedules none. A time already passed schedules none either, and the
            // click handler checks the end again.
            if (left > 0 && left < END_WAIT_WINDOW_SECONDS) {
                // Cancelling first keeps a repeated fetch from leaving two waits, of which only
                // the newer handle would be known.
                CancelEndWait();
                _endWait = Engine::Instance().GetScheduler().After(
                    left,
                    [this] {
                        // The handle is spent once the wait fires, so it is cleared before InitUI
                        // can store a new one.
                        _endWait = 0;
                        InitUI();
                    },
                    &GetNode());
            }
        }
    }
    ShowState();
}

// An offered state shows a clickable button and hides the countdown. Inactive with an unlocked
// user keeps the button visible but not clickable, with the countdown below it. Inactive with a
// locked or absent user hides both.
void TournamentMenuButtonUI::ShowState() {
    User* user = _userController ? _userController->GetUser() : nullptr;
    bool unlocked = user && user->IsTournamentUnlocked;
    bool offered = _state != TournamentButtonState::Inactive;
    if (TournamentButton) {
        TournamentButton->GetNode().SetActive(offered || unlocked);
        TournamentButton->Interactable = offered;
    }
    if (!NextInText) return;
    NextInText->GetNode().SetActive(!offered && unlocked);
    if (!offered && unlocked) NextInText->SetText(TournamentRules::NextInText(Now()));
}

bool TournamentMenuButtonUI::IsEndWaitPending() const {
    return _endWait != 0 && Engine::HasInstance() && Engine::Instance().GetScheduler().IsPending(_endWait);
}

void TournamentMenuButtonUI::CancelEndWait() {
    // The engine check lets OnDestroy call this even when no engine instance exists; the handle is
    // zeroed either way.
    if (_endWait != 0 && Engine::HasInstance()) Engine::Instance().GetScheduler().Cancel(_endWait);
    _endWait = 0;
}

void TournamentMenuButtonUI::PlayBadge() {
    if (!NotificationBadge) return;
    // A running tween would go on writing the same scale, so it is killed before the badge
    // restarts from zero. The badge grows to 1.1 in 0.15 seconds and settles at 1.0 in another
    // 0.1.
    if (_badgeTween) _badgeTween->Kill();
    NotificationBadge->SetLocalScale({0.0f, 0.0f});
    SequencePtr badge = Sequence::Create();
    badge->Append(NodeTweens::Scale(*NotificationBadge, BADGE_OVERSHOOT, BADGE_GROW_SECONDS));
    badge->Append(NodeTweens::Scale(*NotificationBadge, 1.0f, BADGE_SETTLE_SECONDS));
    badge->SetOwner(NotificationBadge);
    _badgeTween = badge;
}

void TournamentMenuButtonUI::HideBadge() {
    if (!NotificationBadge) return;
    if (_badgeTween) _badgeTween->Kill();
    _badgeTween = NodeTweens::Scale(*NotificationBadge, 0.0f, BADGE_GROW_SECONDS);
}

// The checks run in order: user and popup controller, an active tournament that has meanwhile
// ended, login, then nickname. The badge is hidden first, so it goes away even when a later check
// stops the click.
void TournamentMenuButtonUI::OnTournamentButtonClicked() {
    HideBadge();
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user || !_popupController) return;
    // Active may be out of date if the menu stayed open past the finish time. Evaluating again
    // replaces opening, so the player has to click once more for the new state.
    if (_state == TournamentButtonState::Active &&
        !TournamentRules::IsTournamentActive(user->TournamentFinishTime, Now()))
        return InitUI();
    if (!AnalyticsController::IsFirebaseUserLoggedIn) return _popupController->ShowPopup("CloudSaveWarningPopup");
    if (!user->IsNicknameSet) {
        _popupController->ShowPopup("NicknamePopup", ComponentHandle(*this).Guard([this] {
            // The nickname popup may close without a name being set, so the user is read afresh
            // and the tournament opens only if the name is there now.
            User* current = _userController ? _userController->GetUser() : nullptr;
            if (current && current->IsNicknameSet) OpenForState();
        }));
        return;
    }
    OpenForState();
}

void TournamentMenuButtonUI::OpenForState() {
    if (!_popupController) return;
    switch (_state) {
        case TournamentButtonState::Active:
            _popupController->ShowTournamentPopup(true);
            break;
        case TournamentButtonState::Join:
            _popupController->ShowTournamentJoinPopup();
            break;
        case TournamentButtonState::Claim:
            _popupController->ShowPopup("TournamentClaimPopup");
            break;
        case TournamentButtonState::Inactive:
            break;
    }
}

}  // namespace ringfort
