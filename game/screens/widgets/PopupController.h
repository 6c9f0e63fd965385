#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace ringfort {

class Image;
class Node;
class NetworkRequestPopup;
class Popup;

/// Builds one popup (or toast, or overlay) into a fresh root node: its components and children.
/// The root of a popup carries the Popup component.
using PopupTemplate = std::function<void(Node& root)>;

/// Keeps at most one popup open over a dimmed backdrop, replaces it when another is asked for and
/// plays the same open and close animations for all. Also owns the network-request overlay.
/// Popups are only ever made from templates registered by name.
class PopupController : public Component {
public:
    /// Backdrop alpha while a popup is open.
    static constexpr float DARK_ALPHA = 0.49f;
    /// Seconds of the backdrop's fade in and out.
    static constexpr float DARK_FADE_DURATION = 0.2f;

    /// The UI layer under which every popup, the toast and the overlay are created.
    Node* PopupCanvas = nullptr;
    /// The full-screen backdrop; hidden while no popup is open. Its button calls OnDarkImageClicked.
    Image* DarkImage = nullptr;

    /// Adds or replaces the template of that name (popup templates are named after their class).
    void SetTemplate(const std::string& name, PopupTemplate make);
    /// Whether a template of that name is registered.
    bool HasTemplate(const std::string& name) const { return _templates.count(name) != 0; }

    /// True while a popup is open, its close animation included.
    bool IsPopupActive() const { return _activePopup != nullptr; }
    /// True while the open popup plays its close animation.
    bool IsClosing() const { return _closing; }
    /// The open popup, or nullptr.
    Popup* ActivePopup() const { return _activePopup; }

    /// Opens the rating popup.
    void ShowRateUsPopup(std::function<void()> onComplete = {});
    /// Opens the win popup (an end-of-run popup).
    void ShowWinPopup(std::function<void()> onComplete = {});
    /// Opens a new popup of the named template by the show sequence (closing the open one first).
    void ShowPopup(const std::string& templateName, std::function<void()> onComplete = {});
    /// As ShowPopup, with prepare writing the opener's fields into the new T before its Init.
    template <class T>
    void ShowPopup(const std::string& templateName, std::function<void(T&)> prepare,
                   std::function<void()> onComplete = {}) {
        ShowTemplate(
            templateName,
            [prepare = std::move(prepare)](Popup& popup) {
                if (auto* typed = dynamic_cast<T*>(&popup); typed && prepare) prepare(*typed);
            },
            std::move(onComplete));
    }

    /// Closes the open popup, then runs onComplete (at once when none is open). The backdrop
    /// fades out whatever closeDark says: the next popup fades it back in. Asked again while the
    /// popup is closing, onComplete joins the actions run when that close ends.
    void CloseActivePopup(bool closeDark, std::function<void()> onComplete = {});
    /// The backdrop was tapped: closes the open popup with its own Callback if it allows that.
    void OnDarkImageClicked();
    /// Removes the open popup at once, without animation and without any callback.
    void KillActivePopup();
    /// Back (Escape, a phone's Back key): closes the open popup as a backdrop tap would; with
    /// none open, raises BackWithoutPopup for the screen to act on.
    void OnBackPressed();
    /// Raised when Back was pressed while no popup was open.
    Hook<> BackWithoutPopup;

    /// Opens a fresh network-request overlay above everything (not the active popup).
    void ShowNetworkRequestPopup();
    /// Passes a title text to the overlay.
    void ShowNetworkRequestTitle(const std::string& message);
    /// Passes an error text to the overlay.
    void ShowNetworkRequestError(const std::string& message);
    /// Hides and destroys the overlay, then runs onComplete (at once when there is none).
    void CloseNetworkRequestPopup(std::function<void()> onComplete = {});
    /// The current overlay, or nullptr.
    NetworkRequestPopup* CurrentNetworkRequestPopup() const { return _networkRequestPopup; }

    /// The templates asked for so far, oldest first (for breadcrumbs and tests).
    const std::vector<std::string>& Requests() const { return _requests; }

    /// Where the breadcrumbs of closing and killing go (the crash reporter's log), if anywhere.
    void SetBreadcrumbs(std::function<void(const std::string&)> sink) { _breadcrumbs = std::move(sink); }

    /// A popup's object is going away: if it was the open one, nothing is open any more.
    void ForgetPopup(const Popup& popup);

    /// Writes a line to the crash reporter's log when a sink is set.
    void LeaveBreadcrumb(const std::string& line) const;

    void Update() override;
    void OnDestroy() override;

protected:
    /// The show sequence: close the open popup, then fade the backdrop in, build the template as
    /// the last child of PopupCanvas, prepare it, Init(onComplete), make it active and Show(true).
    void ShowTemplate(const std::string& templateName, std::function<void(Popup&)> prepare,
                      std::function<void()> onComplete);
    /// Builds a template's object as the last child of PopupCanvas; nullptr when unknown.
    Node* Instantiate(const std::string& templateName);
    /// Records a request in Requests.
    void RecordRequest(std::string request) { _requests.push_back(std::move(request)); }

private:
    void CloseThenOpen(const std::string& templateName, std::function<void(Popup&)> prepare,
                       std::function<void()> onComplete);
    void FinishClose(Popup* closed);
    void OpenNow(const std::string& templateName, const std::function<void(Popup&)>& prepare,
                 std::function<void()> onComplete);
    void FadeDarkIn();
    void FadeDarkOut();
    void SetDarkAlpha(float alpha);
    void KillDarkFade();

    std::unordered_map<std::string, PopupTemplate> _templates;
    std::function<void(const std::string&)> _breadcrumbs;
    std::vector<std::string> _requests;
    Popup* _activePopup = nullptr;
    bool _closing = false;
    std::vector<std::function<void()>> _afterClose;
    NetworkRequestPopup* _networkRequestPopup = nullptr;
    TweenPtr _darkFade;
};

}  // namespace ringfort
