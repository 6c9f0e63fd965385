#pragma once

#include "engine/core/Subscription.h"
#include "game/screens/widgets/Popup.h"

#include <functional>

namespace ringfort {

class Button;
class Node;
class PopupController;

/// Tells how research works: labs, crowns, the server clock and gems. Opened by the research
/// page's information button.
class ResearchInfoPopup : public Popup {
public:
    /// Name of the popup's template.
    static constexpr const char* TEMPLATE_NAME = "ResearchInfoPopup";
    /// The crash reporter's log line written when the popup opens.
    static constexpr const char* OPENED_BREADCRUMB = "ResearchInfoPopup Opened";

    /// Closes the popup.
    Button* CloseButton = nullptr;

    /// Builds the popup's nodes into root (the template).
    static void Build(Node& root);
    /// Registers the template with a popup controller unless it has one already.
    static void Register(PopupController& controller);

    void Awake() override;
    /// Leaves the breadcrumb and stores the callback; the content is fixed.
    void Init(std::function<void()> onComplete) override;
    /// Closes through the popup controller and runs the callback.
    void OnCloseButtonClicked();
    void OnDestroy() override;

private:
    Subscription _closeClicked;
};

}  // namespace ringfort
