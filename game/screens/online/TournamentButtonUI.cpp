#include "game/screens/online/TournamentButtonUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/screens/online/TournamentPopup.h"
#include "game/systems/registry/ControllerManager.h"
#include "game/screens/widgets/PWPopupController.h"

namespace ringfort {

void TournamentButtonUI::Awake() {
    if (!TournamentButton) TournamentButton = GetNode().GetComponent<Button>();
    if (TournamentButton) _clicked = TournamentButton->OnClick.Subscribe([this] { OnTournamentButtonClicked(); });
}

void TournamentButtonUI::OnTournamentButtonClicked() {
    if (auto* registry = ControllerManager::Instance; registry && registry->PopupController)
        registry->PopupController->ShowTournamentPopup(false);
}

}  // namespace ringfort
