#pragma once

#include "engine/core/Component.h"

namespace ringfort {

/// Receives advertising events for the game-analytics service.
class GameAnalyticsController : public Component {
public:
};

}  // namespace ringfort
