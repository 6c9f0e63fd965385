#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"

namespace ringfort {

class Button;

/// Tells a long press of a button from a tap. Needs a Button on the same node.
class ButtonLongPress : public Component {
public:
    /// Seconds a press must last to count as long.
    float requiredHoldTime = 0.3f;
    /// Raised once per press when it has lasted requiredHoldTime.
    Hook<> ButtonLongPressed;
    /// Raised by the button's click when no long press fired during that press.
    Hook<> ButtonShortPressed;

    void Awake() override;
    void Update() override;

    /// Seconds the current press has lasted (0 when none).
    double HoldTime() const { return _holdTimer; }

private:
    void OnPointerDown();
    void OnPointerUp();
    void OnClick();

    Button* _button = nullptr;
    bool _isPointerDown = false;
    bool _isLongPressFired = false;
    // Double: sums of frame times must reach the threshold exactly when they should.
    double _holdTimer = 0.0;
    Subscription _down;
    Subscription _up;
    Subscription _click;
};

}  // namespace ringfort
