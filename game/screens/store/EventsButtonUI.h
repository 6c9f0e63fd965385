#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vec2.h"

namespace ringfort {

class Button;
class Node;
class PWPopupController;
class UserController;

/// The battle page's way into the events area; shown once the events are unlocked.
class EventsButtonUI : public Component {
public:
    Button* EventsButton = nullptr;

    static EventsButtonUI& Build(Node& parent, Vec2 anchor, Vec2 position);

    void SetSources(UserController* users, PWPopupController* popups);
    void Start() override;
    void OnEventsButtonClicked();

private:
    UserController* _userController = nullptr;
    PWPopupController* _popupController = nullptr;
    Subscription _clicked;
};

}  // namespace ringfort
