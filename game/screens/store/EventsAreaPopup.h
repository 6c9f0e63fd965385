#pragma once

#include "game/screens/widgets/Popup.h"

namespace ringfort {

class EventsPageUI;
class EventsTabBar;
struct GameContext;
class Node;

/// The events area: the two-tab bar over the events page and the potions page.
class EventsAreaPopup : public Popup {
public:
    EventsTabBar* TabBar = nullptr;
    EventsPageUI* EventsPage = nullptr;

    /// Builds the popup into a template root, working with the context's controllers.
    static void BuildTemplate(Node& root, const GameContext& context);

    void Awake() override;
    void Init(std::function<void()> onComplete) override;
};

}  // namespace ringfort
