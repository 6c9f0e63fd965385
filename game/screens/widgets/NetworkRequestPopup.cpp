/*
 * Runs the overlay that covers the screen during a request, in two states that share one panel:
 * loading, with a turning spinner and a running time-out, and error, with a message and a button.
 * Show always starts in the loading state, and SetErrorMessage moves it to the error state. The
 * button and the time-out both end in CloseThroughController, which asks the controller to close
 * the overlay instead of calling Hide directly. The tweens and the time-out outlive the calls that
 * start them, so their handles are kept and stopped on each change of state that ends them and on
 * destruction.
 */
#include "game/screens/widgets/NetworkRequestPopup.h"

#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/systems/registry/ControllerManager.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/Popup.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr Vec2 PANEL_SIZE{880.0f, 560.0f};

}  // namespace

void NetworkRequestPopup::Build(Node& root) {
    root.AddComponent<RectTransform>()->SetStretch();
    root.AddComponent<CanvasGroup>();
    // Swallows every touch so nothing under the overlay reacts while the request runs.
    auto* shield = root.AddComponent<Image>();
    shield->Colour = Color{0.0f, 0.0f, 0.0f, 0.6f};
    auto* popup = root.AddComponent<NetworkRequestPopup>();
    Image& panel = UiFactory::Panel(root, "Panel", CENTRE, PANEL_SIZE, {}, UiPalette::Panel, UiPalette::CornerRadius);
    Node& body = panel.GetNode();
    popup->TitleText = &UiFactory::Label(body, "TitleText", "Please wait", {0.5f, 1.0f}, {800.0f, 90.0f},
                                         {0.0f, -90.0f}, UiPalette::HeadingSize, UiPalette::Text, true);

    Node* loading = body.CreateChild("LoadingPart");
    loading->AddComponent<RectTransform>()->SetStretch();
    popup->LoadingPart = loading;
    Image& spinner =
        UiFactory::Panel(*loading, "Spinner", CENTRE, {150.0f, 150.0f}, {0.0f, -40.0f}, UiPalette::Accent, 0.0f);
    spinner.Fill = FillMethod::Radial;
    // Three quarters of a ring: a full one would look the same at every angle and its turning
    // would not show.
    spinner.FillAmount = 0.75f;
    spinner.RadialThickness = 18.0f;
    popup->Spinner = &spinner.GetNode();

    // Its parts have names of their own: the popup under the overlay has an "ErrorText" too.
    Node* error = body.CreateChild("ErrorPart");
    error->AddComponent<RectTransform>()->SetStretch();
    popup->ErrorPart = error;
    popup->ErrorText = &UiFactory::Label(*error, "RequestErrorText", "", CENTRE, {800.0f, 200.0f}, {0.0f, 10.0f},
                                         UiPalette::BodySize, UiPalette::TextMuted);
    popup->CloseButton = &UiFactory::LabelButton(*error, "RequestOkButton", "OK", {0.5f, 0.0f}, {360.0f, 120.0f},
                                                 {0.0f, 110.0f}, UiPalette::Accent, UiPalette::ButtonText);
    // Both parts fill the same panel, so just one of them may be active; the overlay is built in
    // its loading state.
    error->SetActive(false);
}

CanvasGroup& NetworkRequestPopup::Group() {
    if (!_canvasGroup) _canvasGroup = GetNode().GetComponent<CanvasGroup>();
    // A root made without Build may lack the group, so it is added on first use and the pointer
    // kept.
    if (!_canvasGroup) _canvasGroup = GetNode().AddComponent<CanvasGroup>();
    return *_canvasGroup;
}

void NetworkRequestPopup::Start() {
    // CloseButton is read once, here, so it has to be set before Start runs.
    if (CloseButton) _closeClicked = CloseButton->OnClick.Subscribe([this] { CloseButtonClicked(); });
}

void NetworkRequestPopup::Show() {
    // A fade left from an earlier Hide would go on lowering the alpha set on the next line.
    if (_fade) _fade->Kill();
    Group().Alpha = 1.0f;
    // Hide leaves the scale at 0, and a swell cut short may leave it above 1, so it is set back
    // before the new swell starts from it.
    GetNode().SetLocalScale({1.0f, 1.0f});
    if (_pulse) _pulse->Kill();
    _pulse = NodeTweens::Scale(GetNode(), Popup::SHOW_PULSE_SCALE, Popup::SHOW_PULSE_DURATION);
    // Two yoyo loops are one swell out and one back, so the scale ends at 1 after twice
    // SHOW_PULSE_DURATION.
    _pulse->SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
    if (LoadingPart) LoadingPart->SetActive(true);
    if (ErrorPart) ErrorPart->SetActive(false);
    // Without this a second Show would leave the earlier endless turn running beside the new one.
    StopSpinner();
    if (Spinner) {
        Spinner->SetLocalRotation(0.0f);
        _spin = NodeTweens::RotateLocal(*Spinner, -360.0f, SPIN_DURATION);
        // A loop count of -1 never finishes by itself; StopSpinner has to end it.
        _spin->SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
    }
    StopTimeOut();
    _timeOut = Scheduler::Main().After(
        TIME_OUT,
        [this] {
            // The wait has fired, so its handle is cleared before closing, and a later StopTimeOut
            // has nothing to cancel.
            _timeOut = 0;
            CloseThroughController();
        },
        &GetNode());
}

void NetworkRequestPopup::SetErrorMessage(const std::string& message) {
    // With the time-out stopped, the error stays until the overlay is closed, however long that
    // takes.
    StopTimeOut();
    if (LoadingPart) LoadingPart->SetActive(false);
    if (ErrorPart) ErrorPart->SetActive(true);
    // An empty message leaves the line's present text as it is.
    if (ErrorText && !message.empty()) ErrorText->SetText(message);
}

void NetworkRequestPopup::SetErrorTitle(const std::string& message) {
    if (TitleText && !message.empty()) TitleText->SetText(message);
}

void NetworkRequestPopup::Hide(std::function<void()> onComplete) {
    StopSpinner();
    // The swell also writes the scale, so it must stop before the 0 is set or it would enlarge the
    // overlay again.
    if (_pulse) _pulse->Kill();
    GetNode().SetLocalScale({0.0f, 0.0f});
    if (_fade) _fade->Kill();
    _fade = UiTweens::Fade(Group(), 0.0f, Popup::HIDE_DURATION);
    // The fade outlasts this call, so the callback is moved into its completion; an empty one is
    // allowed.
    _fade->SetEase(Ease::InQuad).OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void NetworkRequestPopup::CloseButtonClicked() {
    StopTimeOut();
    StopSpinner();
    CloseThroughController();
}

void NetworkRequestPopup::CloseThroughController() {
    // Without any controller this does nothing and the overlay stays open.
    if (PopupController* controller = Controller()) controller->CloseNetworkRequestPopup();
}

PopupController* NetworkRequestPopup::Controller() const {
    // The controller that opened the overlay comes first; the registry's is used when none was
    // recorded.
    if (_controller) return _controller;
    ControllerManager* registry = ControllerManager::Instance;
    return registry ? registry->PopupController : nullptr;
}

void NetworkRequestPopup::StopTimeOut() {
    if (_timeOut) Scheduler::Main().Cancel(_timeOut);
    // 0 stands for no wait running, which makes a repeated call do nothing.
    _timeOut = 0;
}

void NetworkRequestPopup::StopSpinner() {
    if (_spin) _spin->Kill();
    _spin.reset();
}

void NetworkRequestPopup::OnDestroy() {
    // The time-out's callback and the tweens work on this component and its node, so none may run
    // on after it.
    StopTimeOut();
    StopSpinner();
    if (_pulse) _pulse->Kill();
    if (_fade) _fade->Kill();
}

}  // namespace ringfort
