/*
 * Sinks a button's content while it is pressed and repeats an event while it is held. Awake finds
 * the Button and the first child of its node and subscribes to the pointer events; these set the
 * press state and move the content, and Update reads that state to time the repeat. Build and
 * ShowEnabled share one layout, in which the button's own Image is the lip and its first child the
 * face.
 */
#include "game/screens/widgets/PressButtonUI.h"

#include "game/systems/device/AudioController.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

// The lip under the face is the face's colour, darker.
constexpr Color LIP_SHADE{0.62f, 0.62f, 0.62f, 1.0f};

}  // namespace

PressButtonUI& PressButtonUI::Build(Node& parent, const std::string& name, const std::string& label, Vec2 anchor,
                                    Vec2 size, Vec2 position, Color colour, Color textColour) {
    Image& lip = UiFactory::Panel(parent, name, anchor, size, position, colour * LIP_SHADE, UiPalette::CornerRadius);
    lip.RaycastTarget = true;
    Node& node = lip.GetNode();
    node.AddComponent<Button>()->PressedScale = 0.98f;
    // With a height of 100 the face is 86 high and raised by 7, which leaves 14 units of lip
    // showing below it until a press moves it down by those 14.
    Image& face = UiFactory::Panel(node, "Content", {0.5f, 0.5f}, {size.x, size.y - LIP_HEIGHT}, {0.0f, LIP_HEIGHT / 2},
                                   colour, UiPalette::CornerRadius);
    Text& text = UiFactory::Label(face.GetNode(), name + "Text", label, {0.5f, 0.5f}, {size.x - 40.0f, size.y - 30.0f},
                                  {}, UiPalette::HeadingSize, textColour, true);
    text.AutoSize = true;
    text.Wrap = false;
    // Added after the face, because Awake takes the first child as the content and stores its
    // resting height.
    auto* press = node.AddComponent<PressButtonUI>();
    press->PressYValue = -LIP_HEIGHT;
    return *press;
}

void PressButtonUI::ShowEnabled(Button& button, bool enabled, Color enabledColour) {
    button.Interactable = enabled;
    Color face = enabled ? enabledColour : UiPalette::Panel;
    Node& node = button.GetNode();
    if (auto* lip = node.GetComponent<Image>()) lip->Colour = face * LIP_SHADE;
    if (node.Children().empty()) return;
    if (auto* content = node.Children().front()->GetComponent<Image>()) content->Colour = face;
}

void PressButtonUI::Awake() {
    Node& node = GetNode();
    _button = node.GetComponent<Button>();
    if (!node.Children().empty()) _content = node.Children().front()->GetComponent<RectTransform>();
    if (_content) _restY = _content->AnchoredPosition.y;
    if (!_button) return;
    _down = _button->OnPointerDown.Subscribe([this] { OnPointerDown(); });
    _up = _button->OnPointerUp.Subscribe([this] { OnPointerUp(); });
}

bool PressButtonUI::IsInteractable() const { return _button && _button->IsInteractable(); }

void PressButtonUI::OnPointerDown() {
    _isPointerDown = true;
    // This comes before the interactable check, so a disabled button also holds the scroll view
    // still. _scrollDisabled notes that it was stopped here, so the release leaves alone a view
    // that was already off.
    if (DisableScrollRectOnTouch && ScrollRect && ScrollRect->IsEnabled()) {
        ScrollRect->SetEnabled(false);
        _scrollDisabled = true;
    }
    if (!IsInteractable()) return;
    _frameCounter = 0;
    _pressTime = Time::RealtimeSinceStartup();
    _isPressed = true;
    MoveContent(true, true);
}

void PressButtonUI::OnPointerUp() {
    _isPointerDown = false;
    if (_scrollDisabled && ScrollRect) ScrollRect->SetEnabled(true);
    _scrollDisabled = false;
    _isPressed = false;
    MoveContent(false, IsInteractable());
}

void PressButtonUI::Update() {
    if (!IsInteractable()) {
        if (_isContentDown) MoveContent(false, false);
        return;
    }
    // The counter starts at 0 on a press, so the first frame past the delay raises the event, then
    // every other one: 30 times a second at 60 frames.
    if (!_isPressed || Time::RealtimeSinceStartup() - _pressTime < HOLD_DELAY) return;
    // Every second frame keeps the repeat at half the frame rate.
    if (_frameCounter % 2 == 0 && IsHoldEnabled) ButtonHoldDown.Raise();
    ++_frameCounter;
}

void PressButtonUI::MoveContent(bool down, bool playSound) {
    if (playSound) AudioController::PlayShared(down ? GameSound::ClickDown : GameSound::ClickUp);
    _isContentDown = down;
    // Set from the stored rest position, not added to the current one, so repeated calls cannot
    // drift.
    if (_content) _content->AnchoredPosition.y = down ? _restY + PressYValue : _restY;
}

}  // namespace ringfort
