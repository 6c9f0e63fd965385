#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace ringfort {

class Image;
class Node;

/// One progress mark of the event join popup: coloured when its level was reached.
class EventProgressUI : public Component {
public:
    /// The mark of a level not reached yet.
    static constexpr Color NOT_REACHED{0.8667f, 0.8667f, 0.8667f, 0.8667f};

    Image* Mark = nullptr;

    static EventProgressUI& Build(Node& parent, int level, float x, float side);
    void SetColor(Color colour);
};

}  // namespace ringfort
