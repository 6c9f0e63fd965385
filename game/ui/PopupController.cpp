/*
 * Keeps one active popup at a time over a dimming backdrop, with the network request overlay
 * tracked apart from it. A show request goes through ShowTemplate, which first closes the active
 * popup; OpenNow then builds the new one from its registered template, prepares it and shows it.
 * Closing is deferred: the work that follows is passed along as a callback and runs when the hide
 * ends, or at once when nothing is open. _activePopup and _darkFade are the state these steps
 * share.
 */
#include "game/ui/PopupController.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/NetworkRequestPopup.h"
#include "game/ui/Popup.h"

namespace ringfort {

void PopupController::SetTemplate(const std::string& name, PopupTemplate make) {
    _templates[name] = std::move(make);
}

void PopupController::ShowRateUsPopup(std::function<void()> onComplete) {
    ShowPopup("RateUsPopup", std::move(onComplete));
}

void PopupController::ShowWinPopup(std::function<void()> onComplete) {
    ShowPopup("WinPopup", std::move(onComplete));
}

void PopupController::ShowPopup(const std::string& templateName, std::function<void()> onComplete) {
    ShowTemplate(templateName, {}, std::move(onComplete));
}

void PopupController::ShowTemplate(const std::string& templateName, std::function<void(Popup&)> prepare,
                                   std::function<void()> onComplete) {
    RecordRequest(templateName);
    // The arguments are captured by value, since the hide may end after this call has returned.
    CloseActivePopup(false, [this, templateName, prepare = std::move(prepare), onComplete = std::move(onComplete)] {
        OpenNow(templateName, prepare, onComplete);
    });
}

void PopupController::OpenNow(const std::string& templateName, const std::function<void(Popup&)>& prepare,
                              std::function<void()> onComplete) {
    Node* node = Instantiate(templateName);
    Popup* popup = node ? node->GetComponent<Popup>() : nullptr;
    if (!popup) {
        // An unknown template or one without a popup: nothing to open, and nothing left dimmed.
        if (node) node->Destroy();
        return;
    }
    FadeDarkIn();
    popup->SetController(this);
    // prepare sees the popup with its controller set but before Init and Show, so what it fills in
    // is ready for both.
    if (prepare) prepare(*popup);
    popup->Init(std::move(onComplete));
    _activePopup = popup;
    popup->Show(true);
}

Node* PopupController::Instantiate(const std::string& templateName) {
    auto found = _templates.find(templateName);
    if (found == _templates.end() || !PopupCanvas) return nullptr;
    Scene& scene = PopupCanvas->GetScene();
    // Fields are written before anything in the new object awakes.
    scene.BeginBuild();
    Node* root = PopupCanvas->CreateChild(templateName);
    found->second(*root);
    scene.EndBuild();
    root->SetAsLastSibling();
    return root;
}

void PopupController::CloseActivePopup(bool closeDark, std::function<void()> onComplete) {
    (void)closeDark;  // the backdrop fades out in every case; a following popup fades it back in
    LeaveBreadcrumb("CloseActivePopup");
    if (!_activePopup) {
        if (onComplete) onComplete();
        return;
    }
    FadeDarkOut();
    Popup* closing = _activePopup;
    closing->Hide([this, closing, onComplete = std::move(onComplete)] {
        // Cleared before onComplete runs, so a popup opened from there finds none active and opens
        // at once. The comparison leaves _activePopup alone if it has changed during the hide.
        if (_activePopup == closing) _activePopup = nullptr;
        if (onComplete) onComplete();
    }, true);
}

void PopupController::OnDarkImageClicked() {
    if (_activePopup && _activePopup->CloseOnClickDark) CloseActivePopup(true, _activePopup->GetCallback());
}

void PopupController::KillActivePopup() {
    LeaveBreadcrumb("KillActivePopup");
    if (!_activePopup) return;
    // Stopped first, or a running fade would write its own alpha over the 0 set next.
    KillDarkFade();
    SetDarkAlpha(0.0f);
    if (DarkImage) DarkImage->GetNode().SetActive(false);
    Popup* popup = _activePopup;
    // Cleared before Kill, so code that Kill may call back into finds no active popup.
    _activePopup = nullptr;
    popup->Kill();
}

void PopupController::ShowNetworkRequestPopup() {
    // One overlay at a time: an earlier one is destroyed without its hide, and the pointer is
    // cleared so that a failed Instantiate leaves no stale one behind.
    if (_networkRequestPopup) _networkRequestPopup->GetNode().Destroy();
    _networkRequestPopup = nullptr;
    Node* node = Instantiate("NetworkRequestPopup");
    if (!node) return;
    _networkRequestPopup = node->GetComponent<NetworkRequestPopup>();
    if (_networkRequestPopup) _networkRequestPopup->Show();
}

void PopupController::ShowNetworkRequestTitle(const std::string& message) {
    if (_networkRequestPopup) _networkRequestPopup->SetErrorTitle(message);
}

void PopupController::ShowNetworkRequestError(const std::string& message) {
    if (_networkRequestPopup) _networkRequestPopup->SetErrorMessage(message);
}

void PopupController::CloseNetworkRequestPopup(std::function<void()> onComplete) {
    NetworkRequestPopup* overlay = _networkRequestPopup;
    if (!overlay) {
        if (onComplete) onComplete();
        return;
    }
    overlay->Hide([this, overlay, onComplete = std::move(onComplete)] {
        if (_networkRequestPopup == overlay) _networkRequestPopup = nullptr;
        overlay->GetNode().Destroy();
        if (onComplete) onComplete();
    });
}

void PopupController::LeaveBreadcrumb(const std::string& line) const {
    if (_breadcrumbs) _breadcrumbs(line);
}

void PopupController::FadeDarkIn() {
    if (!DarkImage) return;
    // When one popup follows another, the fade-out begun by the close may still be running; left
    // alone it would work against this fade-in, and its completion would hide the backdrop.
    KillDarkFade();
    DarkImage->GetNode().SetActive(true);
    _darkFade = UiTweens::Fade(*DarkImage, DARK_ALPHA, DARK_FADE_DURATION);
}

void PopupController::FadeDarkOut() {
    if (!DarkImage) return;
    KillDarkFade();
    Image* dark = DarkImage;
    _darkFade = UiTweens::Fade(*dark, 0.0f, DARK_FADE_DURATION);
    _darkFade->OnComplete([dark] { dark->GetNode().SetActive(false); });
}

void PopupController::SetDarkAlpha(float alpha) {
    if (DarkImage) DarkImage->Colour.a = alpha;
}

void PopupController::KillDarkFade() {
    if (_darkFade) _darkFade->Kill();
    _darkFade.reset();
}

void PopupController::OnDestroy() {
    // The fade writes to the backdrop through a raw pointer, so it is stopped here.
    KillDarkFade();
}

}  // namespace ringfort
