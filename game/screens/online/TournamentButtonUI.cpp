/*
 * Keeps a trophy button on the battle screen in step with the attempt controller. The component
 * sits on an invisible holder whose child is the button, and Update polls the controller to switch
 * that child on or off. A click opens the tournament popup through the popup controller.
 */
#include "game/screens/online/TournamentButtonUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/screens/online/TournamentPopup.h"
#include "game/systems/battle/TournamentAttemptController.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {
constexpr float BUTTON_SIZE = 110.0f;
}  // namespace

TournamentButtonUI& TournamentButtonUI::Build(Node& parent, Vec2 position, const TournamentAttemptController& attempt,
                                              PWPopupController* popups) {
    // The holder stays active so that its update can show and hide the button.
    Image& holder = UiFactory::Panel(parent, "TournamentBattleButtonHolder", {1.0f, 1.0f}, {BUTTON_SIZE, BUTTON_SIZE},
                                     position, Color{0, 0, 0, 0}, 0.0f);
    // The holder is fully transparent and must not catch clicks meant for what lies beneath it.
    holder.RaycastTarget = false;
    Node& node = holder.GetNode();
    Button& button = UiFactory::IconButton(node, "TournamentBattleButton", IconId::Trophy, {0.5f, 0.5f}, BUTTON_SIZE,
                                           {}, UiPalette::Panel, UiPalette::Accent);
    // Starts hidden; the first Update that sees a tournament attempt shows it.
    button.GetNode().SetActive(false);
    auto* ui = node.AddComponent<TournamentButtonUI>();
    ui->TournamentButton = &button;
    ui->_attempt = &attempt;
    ui->_popupController = popups;
    ui->_clicked = button.OnClick.Subscribe([ui] { ui->OnTournamentButtonClicked(); });
    return *ui;
}

void TournamentButtonUI::Awake() {
    if (!TournamentButton) TournamentButton = GetNode().GetComponent<Button>();
    // Build subscribes too. The check keeps a single subscription whether Awake runs during Build
    // or after it, so one click cannot open the popup twice.
    if (TournamentButton && !_clicked.IsActive())
        _clicked = TournamentButton->OnClick.Subscribe([this] { OnTournamentButtonClicked(); });
}

void TournamentButtonUI::Update() {
    if (!TournamentButton || !_attempt) return;
    bool show = _attempt->IsTournamentAttempt();
    // Touches the node just when the state changes, not on each frame.
    if (TournamentButton->GetNode().ActiveSelf() != show) TournamentButton->GetNode().SetActive(show);
}

void TournamentButtonUI::OnTournamentButtonClicked() {
    if (_popupController) _popupController->ShowTournamentPopup(false);
}

}  // namespace ringfort
