/*
 * Switches between pages with a row of tab buttons. Build makes the buttons, and the caller fills
 * Pages in the same order before Start, which subscribes the tabs and selects the first page. A
 * selection sets the state of every page and tab anew, so it does not depend on the previous one.
 */
#include "game/screens/store/EventsTabBar.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

EventsTabBar& EventsTabBar::Build(Node& parent) {
    auto* bar = parent.AddComponent<EventsTabBar>();
    bar->Tabs.push_back(&UiFactory::LabelButton(parent, "EventsTab", "EVENTS", {0.5f, 1.0f}, {380, 110}, {-200, -200},
                                                UiPalette::PanelLight, UiPalette::Text));
    bar->Tabs.push_back(&UiFactory::LabelButton(parent, "PotionsTab", "POTIONS", {0.5f, 1.0f}, {380, 110}, {200, -200},
                                                UiPalette::PanelLight, UiPalette::Text));
    return *bar;
}

void EventsTabBar::Start() {
    _clicks.clear();
    for (std::size_t i = 0; i < Tabs.size(); ++i)
        _clicks.push_back(Tabs[i]->OnClick.Subscribe([this, i] { OnTabBarSelected(static_cast<int>(i)); }));
    // Also hides the other page, whatever state it was built in.
    OnTabBarSelected(static_cast<int>(EventPageTab::EventPage));
}

void EventsTabBar::OnTabBarSelected(int index) {
    // A bad index keeps the current selection. With Pages empty each index is refused and
    // SelectedIndex stays -1.
    if (index < 0 || index >= static_cast<int>(Pages.size())) return;
    _selected = index;
    for (std::size_t i = 0; i < Pages.size(); ++i) {
        bool selected = static_cast<int>(i) == index;
        Pages[i]->GetNode().SetActive(selected);
        Pages[i]->Interactable = selected;
        Pages[i]->Alpha = selected ? 1.0f : 0.0f;
        // A page without a tab is still shown or hidden; only the button styling is skipped.
        if (i >= Tabs.size()) continue;
        Tabs[i]->Interactable = !selected;
        if (auto* image = Tabs[i]->GetNode().GetComponent<Image>()) {
            image->OutlineWidth = selected ? 6.0f : 0.0f;
            image->OutlineColour = UiPalette::Accent;
        }
    }
}

}  // namespace ringfort
