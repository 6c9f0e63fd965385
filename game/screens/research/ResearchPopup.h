#pragma once

#include "engine/core/Subscription.h"
#include "game/screens/menu/MenuPageSources.h"
#include "game/screens/widgets/Popup.h"

#include <functional>
#include <vector>

namespace ringfort {

class Button;
class Node;
class PopupController;
class PWPopupController;
class RectTransform;
class ResearchSelectElementUI;
class ScrollView;
class Text;

/// The researches that can be started in one lab, grouped by category, two to a row. Starting
/// one closes the list.
class ResearchPopup : public Popup {
public:
    /// Name of the popup's template.
    static constexpr const char* TEMPLATE_NAME = "ResearchPopup";
    /// The crash reporter's log line written when the popup opens.
    static constexpr const char* OPENED_BREADCRUMB = "ResearchPopup Opened";

    /// The lab (0-based) the list starts researches in (written by the opener before Init).
    int Slot = 0;

    /// "LAB n".
    Text* TitleText = nullptr;
    /// The scrolling list.
    ScrollView* ScrollRect = nullptr;
    /// The list's content: headings and rows of entries.
    RectTransform* Content = nullptr;
    /// Closes the popup.
    Button* CloseButton = nullptr;

    /// Builds the popup's nodes into root (the template).
    static void Build(Node& root);
    /// Registers the template with a popup controller unless it has one already.
    static void Register(PopupController& controller);
    /// Opens the list of a lab over the page's sources through the popup controller (registering
    /// the template first).
    static void Open(PWPopupController& controller, int slot, const MenuPageSources& sources,
                     std::function<void()> onComplete = {});

    /// The data, profile, economy and server clock the entries use (Open writes them before Init).
    void SetSources(const MenuPageSources& sources) { _sources = sources.Or(_sources); }
    /// The entries listed, in order.
    const std::vector<ResearchSelectElementUI*>& Entries() const { return _entries; }

    void Awake() override;
    /// Leaves the breadcrumb, stores the callback and lists the researches for Slot.
    void Init(std::function<void()> onComplete) override;
    /// Closes through the popup controller and runs the callback.
    void OnCloseButtonClicked();
    void OnDestroy() override;

private:
    void AddHeading(const std::string& category);
    Node& AddRow(int index);

    MenuPageSources _sources;
    std::vector<ResearchSelectElementUI*> _entries;
    Subscription _closeClicked;
    Subscription _researchStarted;
};

}  // namespace ringfort
