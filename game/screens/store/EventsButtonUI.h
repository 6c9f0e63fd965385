#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vec2.h"

namespace ringfort {

class Button;
struct GameContext;
class Node;
class PWPopupController;
class UserController;

/// The battle page's way into the events area; shown once the events are unlocked.
class EventsButtonUI : public Component {
public:
    Button* EventsButton = nullptr;

    static EventsButtonUI& Build(Node& parent, Vec2 anchor, Vec2 position, const GameContext& context);

    void Start() override;
    void OnEventsButtonClicked();

private:
    UserController* _userController = nullptr;
    PWPopupController* _popupController = nullptr;
    Subscription _clicked;
};

}  // namespace ringfort
