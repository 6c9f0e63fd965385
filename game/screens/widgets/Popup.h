#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>
#include <vector>

namespace ringfort {

class CanvasGroup;
class PopupController;

/// Base of every dialog the popup controller opens. A popup's root node carries the popup and a
/// CanvasGroup; the controller builds it from a template, writes the opener's fields, calls Init,
/// then Show(true). Close buttons call Close(), which hands the popup's Callback to the
/// controller so the opener's completion action runs after the popup has gone.
class Popup : public Component {
public:
    /// Seconds of each half of the swell played by Show(true).
    static constexpr float SHOW_PULSE_DURATION = 0.12f;
    /// Scale at the top of the swell.
    static constexpr float SHOW_PULSE_SCALE = 1.02f;
    /// Seconds of the fade played by Hide.
    static constexpr float HIDE_DURATION = 0.2f;

    /// A tap on the backdrop closes this popup.
    bool CloseOnClickDark = true;

    /// The completion action given to Init (may be empty).
    const std::function<void()>& GetCallback() const { return Callback; }
    /// Whether the last Show played the swell.
    bool IsScaled() const { return _scale; }

    /// Makes the popup fully visible and tappable at scale 1; with scale, swells to 1.02 and back
    /// in 0.24 s.
    void Show(bool scale);
    /// Removes the popup at once: alpha 0, node destroyed, no callback.
    void Kill();

    /// Stops taking taps, OnHide, alpha to 0 over 0.2 s; then onComplete, then destroy if asked.
    virtual void Hide(std::function<void()> onComplete, bool destroy);
    /// Runs as the popup starts to hide (nothing by default).
    virtual void OnHide() {}
    /// Stores onComplete as Callback and fills the content from the fields set by the opener.
    virtual void Init(std::function<void()> onComplete) = 0;

    /// The controller that opened the popup (set before Init), or nullptr for a popup shown alone.
    PopupController* Controller() const { return _controller; }
    /// Controller side: records who opened the popup.
    void SetController(PopupController* controller) { _controller = controller; }

    void OnDestroy() override;

protected:
    /// Closes this popup through its controller, passing Callback (what close buttons do).
    void Close();
    /// Runs handler whenever the descendant button named buttonName is clicked, while the popup lives.
    void OnButtonClick(const std::string& buttonName, std::function<void()> handler);

    /// The completion action of the opener, run after the popup closes with it.
    std::function<void()> Callback;

private:
    CanvasGroup& Group();
    void KillTweens();

    CanvasGroup* _canvasGroup = nullptr;
    PopupController* _controller = nullptr;
    TweenPtr _pulse;
    TweenPtr _fade;
    bool _scale = false;
    std::vector<Subscription> _buttonClicks;
};

}  // namespace ringfort
