#pragma once

#include "engine/core/Component.h"

namespace ringfort {

/// Plays haptic patterns where the device has them.
class VibrationController : public Component {
public:
};

}  // namespace ringfort
