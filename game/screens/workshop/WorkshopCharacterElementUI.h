#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "game/screens/menu/MenuPageSources.h"

#include <string>
#include <vector>

namespace ringfort {

class Image;
class Node;
class ScrollView;
class Text;
class WorkshopUpgradeElementUI;

/// One unit's block on the workshop's units tab: its picture, its name and a fixed set of
/// permanent upgrade lines for the unit's group.
class WorkshopCharacterElementUI : public Component {
public:
    /// Upgrade lines of a block (a unit group's quantity, spawn rate, damage and health).
    static constexpr int LINE_COUNT = 4;
    /// Size of a block in the reference canvas (the in-run blocks' size).
    static constexpr Vec2 SIZE{1040.0f, 400.0f};
    /// Asset-name prefix of a unit's group; the unit id follows it.
    static constexpr const char* CHARACTER_GROUP_PREFIX = "Character";

    /// The unit's picture.
    Image* Picture = nullptr;
    /// The unit's name; a block may have none.
    Text* TitleText = nullptr;
    /// The block's lines, filled in order with the group's upgrades.
    std::vector<WorkshopUpgradeElementUI*> UpgradeElements;

    /// Makes a block with LINE_COUNT lines under parent.
    static WorkshopCharacterElementUI& Build(Node& parent, const std::string& name);

    /// The data, profile, economy, popups and analytics its lines use (unset ones keep theirs).
    void SetSources(const MenuPageSources& sources) { _sources = sources.Or(_sources); }
    /// Shows the group "Character" + unitId; its lines hold scrollRect still while touched.
    void SetData(int unitId, ScrollView* scrollRect);
    /// The unit shown, or -1 before SetData.
    int UnitId() const { return _unitId; }

private:
    int PermanentLevel(const std::string& upgradeName) const;

    MenuPageSources _sources;
    int _unitId = -1;
};

}  // namespace ringfort
