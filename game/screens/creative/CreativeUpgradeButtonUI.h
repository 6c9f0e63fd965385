#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Subscription.h"
#include "engine/math/Color.h"
#include "engine/render/IconId.h"
#include "engine/tween/Tween.h"
#include "game/systems/creative/CreativeUpgradeType.h"

#include <array>
#include <string>

namespace ringfort {

class Button;
class CreativeController;
class Image;
class Node;
class RunController;
class SpawnController;
class Text;

/// One button of the creative overlay: buys a unit (or only spends cash) at a fixed price.
class CreativeUpgradeButtonUI : public Component {
public:
    /// Raised after every purchase.
    static inline thread_local Hook<CreativeUpgradeType> CreativeUpgradeBought;

    Text* TitleText = nullptr;
    Text* CostText = nullptr;
    ringfort::Image* Image = nullptr;
    ringfort::Button* Button = nullptr;
    Color ButtonActiveColor;
    Color ButtonDisabledColor;
    std::array<IconId, 3> ButtonSprites{IconId::Unit, IconId::Cash, IconId::Star};
    std::array<std::string, 3> ButtonTexts{"Unit", "Cash", "Bonus"};

    /// Builds a button under parent (a layout row places it).
    static CreativeUpgradeButtonUI& Build(Node& parent, const std::string& name);

    /// Uses these in place of the battle's (headless scenes).
    void SetSources(RunController* run, SpawnController* spawner, CreativeController* creative);
    /// Takes the unit and the cost of the overlay's entry at index.
    void SetData(int unitId, int index);
    void OnButtonClicked();
    void EnableButton(bool enabled);

    int UnitId() const { return _unitId; }
    int Cost() const { return _cost; }
    bool IsButtonEnabled() const { return _enabled; }
    bool IsPulsing() const { return _pulse && _pulse->IsActive(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();
    bool Affordable() const;
    void OnCashChanged();

    RunController* _runController = nullptr;
    SpawnController* _spawnController = nullptr;
    CreativeController* _creativeController = nullptr;
    int _unitId = 0;
    int _cost = 0;
    CreativeUpgradeType _type = CreativeUpgradeType::Button1;
    bool _enabled = false;
    bool _hasData = false;
    TweenPtr _pulse;
    Subscription _cashChanged;
    Subscription _clicked;
};

}  // namespace ringfort
