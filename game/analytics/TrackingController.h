#pragma once

#include "engine/core/Component.h"

namespace ringfort {

/// Attribution tracker: sends the install-attribution events. Connected with the advertising.
class TrackingController : public Component {
public:
};

}  // namespace ringfort
