#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

#include <string>

namespace ringfort {

class Button;
class Node;
class RectTransform;
class ScrollView;

/// Press feedback of a button: its content (the first child) sinks while held, and a held
/// button can repeat its action. Needs a Button on the same node.
class PressButtonUI : public Component {
public:
    /// Seconds a press lasts before the hold repeat begins.
    static constexpr double HOLD_DELAY = 0.5;

    /// Stops the scroll view around the button from scrolling while the button is held.
    bool DisableScrollRectOnTouch = false;
    /// The scroll view stopped by DisableScrollRectOnTouch.
    ScrollView* ScrollRect = nullptr;
    /// Whether holding repeats ButtonHoldDown.
    bool IsHoldEnabled = false;
    /// Raised every second frame while held past HOLD_DELAY (when IsHoldEnabled).
    Hook<> ButtonHoldDown;
    /// How far the content sinks while pressed, in canvas units.
    float PressYValue = -2.1f;
    /// Height of the darker lip a built button's face sinks onto.
    static constexpr float LIP_HEIGHT = 14.0f;

    /// A labelled button whose face (the "Content" child) sinks onto a darker lip when pressed;
    /// the node carries name, the label name + "Text".
    static PressButtonUI& Build(Node& parent, const std::string& name, const std::string& label, Vec2 anchor, Vec2 size,
                                Vec2 position, Color colour, Color textColour);

    /// Switches a press button on or off: the face takes enabledColour (or the disabled panel
    /// colour) and the lip a darker shade of it.
    static void ShowEnabled(Button& button, bool enabled, Color enabledColour);

    void Awake() override;
    void Update() override;

    /// Event side: the pointer went down on the button.
    virtual void OnPointerDown();
    /// Event side: the pointer went up.
    virtual void OnPointerUp();

    /// Whether the content sits in its pressed position.
    bool IsContentDown() const { return _isContentDown; }
    /// Whether the button is held (a press that began while interactable).
    bool IsPressed() const { return _isPressed; }

protected:
    /// The button is interactable (and so reacts to presses).
    bool IsInteractable() const;
    /// Moves the content to its pressed or resting position, with the click sound when asked.
    void MoveContent(bool down, bool playSound);
    /// The pointer is down on the button, whether or not it is interactable.
    bool IsPointerDown() const { return _isPointerDown; }

private:
    Button* _button = nullptr;
    RectTransform* _content = nullptr;
    float _restY = 0.0f;
    bool _isContentDown = false;
    bool _isPressed = false;
    bool _isPointerDown = false;
    bool _scrollDisabled = false;
    double _pressTime = 0.0;
    int _frameCounter = 0;
    Subscription _down;
    Subscription _up;
};

}  // namespace ringfort
