/*
 * Runs popups one at a time over a shared backdrop. A show request is recorded, waits for the open
 * popup to fade out, then builds, prepares and initialises its template before showing it.
 * _activePopup stays set during the fade, _closing marks it, and _afterClose holds what must wait
 * for its end, so requests made meanwhile queue up instead of starting a second close.
 * KillActivePopup and ForgetPopup skip the fade and drop that queue. The network-request overlay
 * has its own pointer and uses none of this state.
 */
#include "game/screens/widgets/PopupController.h"

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/screens/widgets/NetworkRequestPopup.h"
#include "game/screens/widgets/Popup.h"

namespace ringfort {

void PopupController::SetTemplate(const std::string& name, PopupTemplate make) { _templates[name] = std::move(make); }

void PopupController::ShowRateUsPopup(std::function<void()> onComplete) {
    ShowPopup("RateUsPopup", std::move(onComplete));
}

void PopupController::ShowWinPopup(std::function<void()> onComplete) { ShowPopup("WinPopup", std::move(onComplete)); }

void PopupController::ShowPopup(const std::string& templateName, std::function<void()> onComplete) {
    ShowTemplate(templateName, {}, std::move(onComplete));
}

// The name is recorded when asked for, before any wait, so Requests also holds names whose popup
// never opened.
void PopupController::ShowTemplate(const std::string& templateName, std::function<void(Popup&)> prepare,
                                   std::function<void()> onComplete) {
    RecordRequest(templateName);
    CloseThenOpen(templateName, std::move(prepare), std::move(onComplete));
}

// With nothing open the lambda runs at once and opens the popup within this call. Otherwise it is
// queued: if A and B are both requested while a popup is closing, A opens first, then B finds A
// active and closes it before opening. Only the opening step is passed on, not the replaced
// popup's own Callback.
void PopupController::CloseThenOpen(const std::string& templateName, std::function<void(Popup&)> prepare,
                                    std::function<void()> onComplete) {
    CloseActivePopup(false, [this, templateName, prepare = std::move(prepare), onComplete = std::move(onComplete)] {
        // Another request may have opened its popup while this one waited: close that in turn.
        if (_activePopup)
            CloseThenOpen(templateName, prepare, onComplete);
        else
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
    // The order matters: prepare writes the fields that Init reads, and _activePopup is set only
    // after Init, so IsPopupActive is still false while these two run.
    popup->SetController(this);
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
    // A popup already fading out is not hidden again: the caller waits for that close.
    if (onComplete) _afterClose.push_back(std::move(onComplete));
    if (_closing) return;
    _closing = true;
    FadeDarkOut();
    Popup* closing = _activePopup;
    // FinishClose runs before the popup's node is destroyed, so it can still use the pointer.
    closing->Hide([this, closing] { FinishClose(closing); }, true);
}

void PopupController::FinishClose(Popup* closed) {
    // A popup killed or forgotten during its fade is no longer the active one, so a late
    // completion must not clear the state of its successor.
    if (_activePopup != closed) return;
    closed->SetController(nullptr);  // its object goes at the end of the frame
    _activePopup = nullptr;
    _closing = false;
    // The queue is moved to a local first, because one action may open a popup and the next may
    // close it, adding to _afterClose while this loop runs.
    std::vector<std::function<void()>> waiting;
    waiting.swap(_afterClose);
    for (auto& action : waiting) action();
}

void PopupController::OnDarkImageClicked() {
    if (_activePopup && _activePopup->CloseOnClickDark) CloseActivePopup(true, _activePopup->GetCallback());
}

void PopupController::Update() {
    if (Input::GetKeyDown(Key::Escape)) OnBackPressed();
}

// A Back press during the close animation does nothing: the popup still counts as open, so the
// hook stays quiet, and its close is already running.
void PopupController::OnBackPressed() {
    // One reader of the key: a screen opening a popup on Back must not see it closed the same frame.
    if (!_activePopup)
        BackWithoutPopup.Raise();
    else if (!_closing)
        OnDarkImageClicked();
}

// Queued actions are dropped unrun, including a popup waiting to open. The fields are cleared
// before Kill, so a ForgetPopup call for this popup finds it no longer active and returns.
void PopupController::KillActivePopup() {
    LeaveBreadcrumb("KillActivePopup");
    if (!_activePopup) return;
    KillDarkFade();
    SetDarkAlpha(0.0f);
    if (DarkImage) DarkImage->GetNode().SetActive(false);
    Popup* popup = _activePopup;
    _activePopup = nullptr;
    _closing = false;
    _afterClose.clear();
    popup->SetController(nullptr);
    popup->Kill();
}

void PopupController::ShowNetworkRequestPopup() {
    if (_networkRequestPopup) _networkRequestPopup->GetNode().Destroy();
    _networkRequestPopup = nullptr;
    Node* node = Instantiate("NetworkRequestPopup");
    if (!node) return;
    _networkRequestPopup = node->GetComponent<NetworkRequestPopup>();
    if (!_networkRequestPopup) return;
    _networkRequestPopup->SetController(this);
    _networkRequestPopup->Show();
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

void PopupController::ForgetPopup(const Popup& popup) {
    if (_activePopup != &popup) return;
    // Destroyed from outside (its close would have cleared it first): drop it and the backdrop.
    _activePopup = nullptr;
    _closing = false;
    _afterClose.clear();
    KillDarkFade();
    SetDarkAlpha(0.0f);
    if (DarkImage) DarkImage->GetNode().SetActive(false);
}

void PopupController::LeaveBreadcrumb(const std::string& line) const {
    if (_breadcrumbs) _breadcrumbs(line);
}

// A hidden backdrop starts from alpha 0; one still fading out keeps its current alpha, so a
// following popup dims the screen again without a jump.
void PopupController::FadeDarkIn() {
    if (!DarkImage) return;
    KillDarkFade();
    if (!DarkImage->GetNode().ActiveSelf()) SetDarkAlpha(0.0f);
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
    KillDarkFade();
    if (_activePopup) _activePopup->SetController(nullptr);
}

}  // namespace ringfort
