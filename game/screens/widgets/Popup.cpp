/*
 * Gives a popup its opening swell, its closing fade and its button handlers. Close goes through
 * the controller, while Show, Hide and Kill act on the popup itself and each begin by stopping the
 * running tweens, so just one transition is at work at a time.
 */
#include "game/screens/widgets/Popup.h"

#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/screens/widgets/PopupController.h"

namespace ringfort {

CanvasGroup& Popup::Group() {
    if (!_canvasGroup) _canvasGroup = GetNode().GetComponent<CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = GetNode().AddComponent<CanvasGroup>();
    return *_canvasGroup;
}

void Popup::KillTweens() {
    if (_pulse) _pulse->Kill();
    if (_fade) _fade->Kill();
    _pulse.reset();
    _fade.reset();
}

void Popup::Show(bool scale) {
    KillTweens();
    _scale = scale;
    CanvasGroup& group = Group();
    // Hide turns the group transparent and untouchable, so a popup kept with destroy false needs
    // all three set back.
    group.Alpha = 1.0f;
    group.Interactable = true;
    group.BlocksRaycasts = true;
    GetNode().SetLocalScale({1.0f, 1.0f});
    if (!scale) return;
    _pulse = NodeTweens::Scale(GetNode(), SHOW_PULSE_SCALE, SHOW_PULSE_DURATION);
    _pulse->SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
}

void Popup::Kill() {
    // Goes at once, with no fade, no OnHide call and no callback of its own.
    KillTweens();
    Group().Alpha = 0.0f;
    GetNode().Destroy();
}

void Popup::Hide(std::function<void()> onComplete, bool destroy) {
    KillTweens();
    // A closing popup takes no more taps; it keeps its size so that the fade can be seen.
    CanvasGroup& group = Group();
    group.Interactable = false;
    group.BlocksRaycasts = false;
    OnHide();
    _fade = UiTweens::Fade(group, 0.0f, HIDE_DURATION);
    _fade->SetEase(Ease::InQuad).OnComplete([this, onComplete = std::move(onComplete), destroy] {
        // The callback comes before the node is destroyed, so it can still use the popup.
        if (onComplete) onComplete();
        if (destroy) GetNode().Destroy();
    });
}

void Popup::Close() {
    // A popup without a controller ignores the call.
    if (_controller) _controller->CloseActivePopup(true, Callback);
}

void Popup::OnButtonClick(const std::string& buttonName, std::function<void()> handler) {
    Node* node = GetNode().FindDescendant(buttonName);
    Button* button = node ? node->GetComponent<Button>() : nullptr;
    // A name that is not found, or a node without a Button, is passed over silently. Calling twice
    // for one button adds a second handler.
    if (button) _buttonClicks.push_back(button->OnClick.Subscribe(std::move(handler)));
}

void Popup::OnDestroy() {
    _buttonClicks.clear();
    // The fade's completion holds this popup, so it must not outlive it.
    KillTweens();
    if (_controller) _controller->ForgetPopup(*this);
}

}  // namespace ringfort
