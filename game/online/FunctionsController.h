#pragma once

#include "engine/core/Component.h"

namespace ringfort {

/// Client of the backend's remote functions (profile sync, tournaments, nicknames).
class FunctionsController : public Component {
public:
};

}  // namespace ringfort
