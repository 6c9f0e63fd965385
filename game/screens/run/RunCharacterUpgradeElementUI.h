#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

#include <string>
#include <vector>

namespace ringfort {
class EconomyController;
class GameResources;
class PWPopupController;
class UserController;

class Image;
class Node;
class RunController;
class RunUpgradeElementUI;
class ScrollView;
class Text;

/// One unit's block on the units' upgrade page: its picture, its name and a fixed set of
/// upgrade lines for the unit's group.
class RunCharacterUpgradeElementUI : public Component {
public:
    /// Upgrade lines of a block (a unit group's quantity, spawn rate, damage and health).
    static constexpr int LINE_COUNT = 4;
    /// Size of a block in the reference canvas.
    static constexpr Vec2 SIZE{1040.0f, 400.0f};

    /// The unit's picture.
    Image* Picture = nullptr;
    /// The unit's name.
    Text* TitleText = nullptr;
    /// The block's lines, filled in order with the group's upgrades.
    std::vector<RunUpgradeElementUI*> UpgradeElements;

    /// Makes a block with LINE_COUNT lines under parent; the lines' information buttons open
    /// through popups, over the profile of users.
    static RunCharacterUpgradeElementUI& Build(Node& parent, const std::string& name, PWPopupController* popups,
                                               UserController* users);

    /// The data, run and economy to read (default: none, and the battle's run and economy).
    void SetControllers(const ringfort::GameResources* resources, RunController* runController,
                        ringfort::EconomyController* economyController);
    /// Shows the group "Character" + unitId; its lines hold scrollRect still while touched.
    void SetData(int unitId, ScrollView* scrollRect);
    /// The unit shown, or -1 before SetData.
    int UnitId() const { return _unitId; }

    /// Takes the battle's run and economy unless set.
    void Awake() override;

private:
    const ringfort::GameResources* _gameResources = nullptr;
    RunController* _runController = nullptr;
    ringfort::EconomyController* _economyController = nullptr;
    int _unitId = -1;
};

}  // namespace ringfort
