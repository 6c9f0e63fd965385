#pragma once

#include "engine/core/Component.h"

namespace ringfort {

/// Plays the game's music and sounds.
class AudioController : public Component {
public:
};

}  // namespace ringfort
