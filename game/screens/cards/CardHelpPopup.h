#pragma once

#include "engine/core/Subscription.h"
#include "game/screens/menu/MenuPageSources.h"
#include "game/screens/widgets/Popup.h"

#include <functional>

namespace ringfort {

class Button;
class Node;
class PopupController;
class PWPopupController;

/// Tells a player new to the cards page how cards work and gives the gems for a first pair of
/// draws. The page opens it once, the first time it is shown.
class CardHelpPopup : public Popup {
public:
    /// Name of the popup's template.
    static constexpr const char* TEMPLATE_NAME = "CardHelpPopup";
    /// The crash reporter's log line written when the popup opens.
    static constexpr const char* OPENED_BREADCRUMB = "CardHelpPopup Opened";
    /// Gems granted whenever the popup closes.
    static constexpr int GIFT_GEMS = 40;

    /// Closes the popup.
    Button* ClaimButton = nullptr;

    /// Builds the popup's nodes into root (the template).
    static void Build(Node& root);
    /// Registers the template with a popup controller unless it has one already.
    static void Register(PopupController& controller);
    /// Opens the popup over the page's sources through the popup controller, registering the
    /// template first.
    static void Open(PWPopupController& controller, const MenuPageSources& sources,
                     std::function<void()> onComplete = {});

    /// The page's sources (Open writes them before Init).
    void SetSources(const MenuPageSources& sources) { _sources = sources.Or(_sources); }

    void Awake() override;
    /// Leaves the breadcrumb, stores the callback and marks the page as introduced.
    void Init(std::function<void()> onComplete) override;
    /// Grants the gems as the popup starts to close.
    void OnHide() override;
    /// Closes through the popup controller and runs the callback.
    void OnClaimButtonClicked();

private:
    MenuPageSources _sources;
    Subscription _claimClicked;
};

}  // namespace ringfort
