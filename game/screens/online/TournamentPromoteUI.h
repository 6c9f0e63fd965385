#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

#include <string>

namespace ringfort {

class Node;

/// The line under the last promoted place of a tournament list.
class TournamentPromoteUI : public Component {
public:
    static constexpr float HEIGHT = 56.0f;
    static constexpr const char* TEXT = "Promotion zone";

    static TournamentPromoteUI& Build(Node& parent, const std::string& name, float width, Vec2 position);
};

}  // namespace ringfort
