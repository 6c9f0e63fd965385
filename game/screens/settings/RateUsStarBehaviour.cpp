/*
 * Builds a star as an icon button with a smaller lit picture laid over it, and passes presses on
 * to whoever counts the rating. A press only raises StarClicked; the star does not light itself
 * but waits for a call to SetLit, since one tap can change its neighbours too.
 */
#include "game/screens/settings/RateUsStarBehaviour.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <string>

namespace ringfort {

RateUsStarBehaviour& RateUsStarBehaviour::Build(Node& parent, int id, float side, float x, float y) {
    std::string name = "Star" + std::to_string(id);
    Button& button = UiFactory::IconButton(parent, name, IconId::Star, {0.5f, 0.5f}, side, {x, y},
                                           UiPalette::PanelLight, UiPalette::TextMuted);
    auto* star = button.GetNode().AddComponent<RateUsStarBehaviour>();
    star->StarId = id;
    star->StarButton = &button;
    // At 0.8 of the side the lit picture stays within the button: 96 for a side of 120.
    Image& lit = UiFactory::Panel(button.GetNode(), name + "Lit", {0.5f, 0.5f}, {side * 0.8f, side * 0.8f}, {},
                                  UiPalette::Accent, 0.0f);
    lit.Icon = IconId::Star;
    lit.RaycastTarget = false;  // the press belongs to the star's button
    star->LitObject = &lit.GetNode();
    // Starts dark, as no star is counted before the first tap.
    lit.GetNode().SetActive(false);
    return *star;
}

void RateUsStarBehaviour::Awake() {
    if (StarButton) _clicked = StarButton->OnClick.Subscribe([this] { OnStarClicked(); });
}

void RateUsStarBehaviour::OnStarClicked() { StarClicked.Raise(StarId); }

void RateUsStarBehaviour::SetLit(bool lit) {
    if (LitObject) LitObject->SetActive(lit);
}

bool RateUsStarBehaviour::IsLit() const { return LitObject && LitObject->ActiveSelf(); }

void RateUsStarBehaviour::OnDisable() { SetLit(false); }

}  // namespace ringfort
