#pragma once

#include "engine/core/Component.h"

namespace ringfort {

/// Sends app events to the social network's analytics. Until its sender is connected, events
/// reach the game's analytics sink through the other senders only.
class FacebookController : public Component {
public:
};

}  // namespace ringfort
