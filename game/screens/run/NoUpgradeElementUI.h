#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "game/rules/records/WorkshopUpgradeGroupData.h"

#include <string>

namespace ringfort {

class Node;
class Text;

/// The placeholder line of an upgrade page whose category has no unlocked group yet.
class NoUpgradeElementUI : public Component {
public:
    /// Size of the placeholder in the reference canvas.
    static constexpr Vec2 SIZE{1040.0f, 150.0f};

    /// The one text of the placeholder.
    Text* InfoText = nullptr;

    /// Makes a placeholder under parent.
    static NoUpgradeElementUI& Build(Node& parent, const std::string& name);
    /// The text that sends the player to the workshop for a category.
    static std::string MessageFor(WorkshopCategory category);

    /// Shows the message of the category.
    void SetData(WorkshopCategory category);
};

}  // namespace ringfort
