/*
 * Turns pointer calls into hooks and a pressed look, with _pressed pairing each shrink with one
 * restore.
 */
#include "engine/ui/Button.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace ringfort {

bool Button::IsInteractable() const {
    return Interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetNode());
}

void Button::ShowPressed(bool pressed) {
    // Without this, a second press would store the shrunken scale as the rest scale.
    if (pressed == _pressed) return;
    _pressed = pressed;
    Node& node = GetNode();
    if (pressed) {
        _restScale = node.LocalScale();
        node.SetLocalScale(_restScale * PressedScale);
    } else {
        node.SetLocalScale(_restScale);
    }
    if (auto* image = node.GetComponent<Image>()) image->Tint = pressed ? PressedTint : Color::White();
}

void Button::PointerDown() {
    if (!IsInteractable()) return;
    ShowPressed(true);
    OnPointerDown.Raise();
}

void Button::PointerUp() {
    // Tests _pressed, not IsInteractable, so a button switched off while held still gets its look
    // back.
    if (!_pressed) return;
    ShowPressed(false);
    OnPointerUp.Raise();
}

void Button::Click() {
    if (!IsInteractable()) return;
    OnClick.Raise();
    AnyClick.Raise(*this);
}

void Button::OnDisable() { ShowPressed(false); }

}  // namespace ringfort
