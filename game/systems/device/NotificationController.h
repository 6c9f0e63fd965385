#pragma once

#include "engine/core/Component.h"

namespace ringfort {

/// Schedules the device's local notifications.
class NotificationController : public Component {
public:
};

}  // namespace ringfort
