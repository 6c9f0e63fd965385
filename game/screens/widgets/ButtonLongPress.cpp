/*
 * Splits a button's presses into long and short ones: pointer events start and stop a hold timer,
 * Update raises the long press once the threshold is reached, and the click that follows is then
 * swallowed.
 */
#include "game/screens/widgets/ButtonLongPress.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace ringfort {

void ButtonLongPress::Awake() {
    _button = GetNode().GetComponent<Button>();
    if (!_button) return;
    _down = _button->OnPointerDown.Subscribe([this] { OnPointerDown(); });
    _up = _button->OnPointerUp.Subscribe([this] { OnPointerUp(); });
    _click = _button->OnClick.Subscribe([this] { OnClick(); });
}

void ButtonLongPress::OnPointerDown() {
    _isPointerDown = true;
    _isLongPressFired = false;
    _holdTimer = 0.0;
}

// Leaves _isLongPressFired set, so a click arriving after the release still knows a long press
// fired; only the next pointer down clears it.
void ButtonLongPress::OnPointerUp() {
    _isPointerDown = false;
    _holdTimer = 0.0;
}

void ButtonLongPress::OnClick() {
    if (!_isLongPressFired) ButtonShortPressed.Raise();
}

void ButtonLongPress::Update() {
    if (!_isPointerDown) return;
    // A button disabled while held ends the press here, so it cannot fire later.
    if (!_button || !_button->IsInteractable()) {
        OnPointerUp();
        return;
    }
    _holdTimer += Time::DeltaTime();
    if (_holdTimer >= requiredHoldTime && !_isLongPressFired) {
        _isLongPressFired = true;
        ButtonLongPressed.Raise();
    }
}

}  // namespace ringfort
