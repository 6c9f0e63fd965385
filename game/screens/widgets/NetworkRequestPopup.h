#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>

namespace ringfort {

class Button;
class CanvasGroup;
class Node;
class PopupController;
class Text;

/// The overlay above everything while a sign-in request runs: a spinner while it loads, then an
/// error with a close button. It closes itself through the popup controller after a time-out.
class NetworkRequestPopup : public Component {
public:
    /// Seconds after which a request that is still loading gives up and closes the overlay.
    static constexpr float TIME_OUT = 10.0f;
    /// Seconds of one turn of the spinner.
    static constexpr float SPIN_DURATION = 0.3f;

    /// The title line.
    Text* TitleText = nullptr;
    /// The error line.
    Text* ErrorText = nullptr;
    /// Shown while the request runs.
    Node* LoadingPart = nullptr;
    /// The image that turns while loading.
    Node* Spinner = nullptr;
    /// Shown once an error arrived.
    Node* ErrorPart = nullptr;
    /// Closes the overlay.
    Button* CloseButton = nullptr;

    /// Builds the overlay's nodes into root (the "NetworkRequestPopup" template).
    static void Build(Node& root);

    /// Opaque at scale 1 with a short swell, loading part on, spinner turning, time-out running.
    void Show();
    /// Stops the time-out, swaps the loading part for the error part, shows message if given.
    void SetErrorMessage(const std::string& message);
    /// Shows message as the title if given.
    void SetErrorTitle(const std::string& message);
    /// Stops the spinner, scale 0 at once, fades out in 0.2 s, then onComplete.
    void Hide(std::function<void()> onComplete);
    /// The close button: stops the time-out and the spinner and closes through the controller.
    void CloseButtonClicked();
    /// Controller side: records who opened the overlay (it closes itself through that one).
    void SetController(PopupController* controller) { _controller = controller; }

    void Start() override;
    void OnDestroy() override;

private:
    CanvasGroup& Group();
    void StopTimeOut();
    void StopSpinner();
    void CloseThroughController();
    PopupController* Controller() const;

    CanvasGroup* _canvasGroup = nullptr;
    PopupController* _controller = nullptr;
    Subscription _closeClicked;
    WaitHandle _timeOut = 0;
    TweenPtr _spin;
    TweenPtr _pulse;
    TweenPtr _fade;
};

}  // namespace ringfort
