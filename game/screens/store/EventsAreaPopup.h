#pragma once

#include "game/screens/widgets/Popup.h"

namespace ringfort {

class EventsPageUI;
class EventsTabBar;
class Node;

/// The events area: the two-tab bar over the events page and the potions page.
class EventsAreaPopup : public Popup {
public:
    EventsTabBar* TabBar = nullptr;
    EventsPageUI* EventsPage = nullptr;

    static void BuildTemplate(Node& root);

    void Awake() override;
    void Init(std::function<void()> onComplete) override;
};

}  // namespace ringfort
