#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

#include <vector>

namespace ringfort {

class Button;
class CanvasGroup;
class Node;

/// The events area's pages.
enum class EventPageTab { EventPage = 0, PotionPage = 1 };

/// The events area's two-tab bar: the selected page is shown and takes taps, its tab button
/// does not; the other page is hidden.
class EventsTabBar : public Component {
public:
    std::vector<Button*> Tabs;
    std::vector<CanvasGroup*> Pages;

    /// Makes the bar at the top of parent with the tabs "EventsTab" and "PotionsTab".
    static EventsTabBar& Build(Node& parent);

    void Start() override;
    void OnTabBarSelected(int index);
    int SelectedIndex() const { return _selected; }

private:
    std::vector<Subscription> _clicks;
    int _selected = -1;
};

}  // namespace ringfort
