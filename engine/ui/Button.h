#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace ringfort {

/// A pressable UI element. The event system calls PointerDown / PointerUp / Click; the hooks
/// tell listeners. While held it shrinks a little and darkens its node's Image.
class Button : public Component {
public:
    /// Off: the button still takes the touch but does nothing.
    bool Interactable = true;
    float PressedScale = 0.95f;
    Color PressedTint{0.8f, 0.8f, 0.8f, 1.0f};

    Hook<> OnPointerDown;
    Hook<> OnPointerUp;
    Hook<> OnClick;
    /// Raised after any interactable button's click (the click sound listens here).
    static inline thread_local Hook<Button&> AnyClick;

    /// Interactable, enabled, and not inside a non-interactable canvas group.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    /// Event-system side: the pointer went down on the button.
    void PointerDown();
    /// Event-system side: the press ended (released, or taken over by a drag).
    void PointerUp();
    /// Event-system side: released over the button it was pressed on.
    void Click();

    void OnDisable() override;

private:
    void ShowPressed(bool pressed);

    bool _pressed = false;
    Vec2 _restScale{1.0f, 1.0f};
};

}  // namespace ringfort
