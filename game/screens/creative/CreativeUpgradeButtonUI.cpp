/*
 * Runs one priced button of the creative overlay. Build makes the node and its two labels, Awake
 * picks up the battle's controllers, and SetData supplies the price and kind. From then on each
 * cash change passes through Affordable, whose answer sets the colours, whether the button can be
 * pressed and when it pulses. A click takes the price off the run's cash, spawns a unit for the
 * first kind, and then raises the purchase hook.
 */
#include "game/screens/creative/CreativeUpgradeButtonUI.h"

#include "game/rules/economy/Methods.h"

#include "engine/core/Node.h"
#include "engine/math/BigNumber.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/LoopType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/SpawnController.h"
#include "game/rules/economy/GameUtilities.h"
#include "game/systems/battle/RunController.h"
#include "game/systems/creative/CreativeController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <algorithm>

namespace ringfort {

namespace {

constexpr Vec2 SIZE{300.0f, 150.0f};
constexpr float PULSE_SCALE = 1.1f;
// Time of one leg of the pulse; growing and shrinking back take two.
constexpr float PULSE_TIME = 0.1f;

}  // namespace

CreativeUpgradeButtonUI& CreativeUpgradeButtonUI::Build(Node& parent, const std::string& name) {
    // The type is qualified because the class has a member called Button that hides it; Image
    // below needs the same.
    ringfort::Button& button =
        UiFactory::LabelButton(parent, name, "", {0.5f, 0.5f}, SIZE, {}, UiPalette::Accent, UiPalette::ButtonText);
    Node& node = button.GetNode();
    auto* ui = node.AddComponent<CreativeUpgradeButtonUI>();
    ui->Button = &button;
    ui->Image = node.GetComponent<ringfort::Image>();
    ui->ButtonActiveColor = UiPalette::Accent;
    ui->ButtonDisabledColor = UiPalette::PanelLight;
    // Relies on LabelButton naming its label child name + "Text"; the result is used without a
    // check, so both places must agree on that name.
    ui->TitleText = node.FindChild(name + "Text")->GetComponent<Text>();
    // The title is centred 28 above the middle and the price 34 below it. With heights of 60 and
    // 54 they cover -2 to 58 and -61 to -7, so they do not overlap.
    ui->TitleText->GetNode().GetComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, {SIZE.x - 24.0f, 60.0f},
                                                                      {0.0f, 28.0f});
    ui->TitleText->IconSet = {ui->ButtonSprites[0]};
    ui->CostText = &UiFactory::Label(node, name + "CostText", "", {0.5f, 0.5f}, {SIZE.x - 24.0f, 54.0f}, {0.0f, -34.0f},
                                     UiPalette::BodySize, GameUtilities::WhiteColor, true);
    return *ui;
}

void CreativeUpgradeButtonUI::Awake() {
    // Only empty sources are filled, so those given earlier through SetSources stay.
    if (!_creativeController) _creativeController = CreativeController::Instance;
    if (auto* game = GameController::Instance) {
        if (!_runController) _runController = game->RunController;
        if (!_spawnController) _spawnController = game->SpawnController;
    }
    // The hook is static, so this works even when no battle controller was found.
    _cashChanged = RunController::CashChanged.Subscribe([this] { OnCashChanged(); });
}

void CreativeUpgradeButtonUI::Start() {
    if (Button) _clicked = Button->OnClick.Subscribe([this] { OnButtonClicked(); });
}

void CreativeUpgradeButtonUI::OnDestroy() {
    _cashChanged.Reset();
    _clicked.Reset();
    if (_pulse) _pulse->Kill();
}

void CreativeUpgradeButtonUI::SetSources(RunController* run, SpawnController* spawner, CreativeController* creative) {
    _runController = run;
    _spawnController = spawner;
    _creativeController = creative;
}

// Sources must be in place first, because the price is read here once and kept. An index outside
// the price list costs 0, while the kind is clamped to the three sprites and texts: with three
// prices, index 5 gives cost 0 and the third kind.
void CreativeUpgradeButtonUI::SetData(int unitId, int index) {
    _unitId = unitId;
    const auto& costs = _creativeController ? _creativeController->ButtonCosts : std::vector<int>{};
    _cost = index >= 0 && index < static_cast<int>(costs.size()) ? costs[index] : 0;
    _type = static_cast<CreativeUpgradeType>(std::clamp(index, 0, 2));
    _hasData = true;
    Refresh();
    EnableButton(Affordable());
}

bool CreativeUpgradeButtonUI::Affordable() const { return _runController && _runController->Cash >= BigNumber(_cost); }

void CreativeUpgradeButtonUI::Refresh() {
    int set = static_cast<int>(_type);
    if (CostText) {
        CostText->SetText(Methods::Notate(BigNumber(_cost), 2) + "$");
        CostText->Colour = Affordable() ? GameUtilities::WhiteColor : GameUtilities::RedTextColor;
    }
    if (TitleText) {
        TitleText->IconSet = {ButtonSprites[set]};
        TitleText->SetText("<sprite=0> " + ButtonTexts[set]);
    }
}

void CreativeUpgradeButtonUI::EnableButton(bool enabled) {
    if (Image) Image->Colour = enabled ? ButtonActiveColor : ButtonDisabledColor;
    if (Button) Button->Interactable = enabled;
    // Colour and Interactable are set above this exit, so the first call styles a button that
    // starts out disabled. The exit keeps further cash changes from restarting the pulse while the
    // answer stays the same.
    if (enabled == _enabled) return;
    _enabled = enabled;
    if (_pulse) _pulse->Kill(true);
    _pulse = nullptr;
    if (enabled && _hasData) {
        _pulse = NodeTweens::Scale(GetNode(), PULSE_SCALE, PULSE_TIME);
        // Two yoyo loops scale up to 1.1 and back, leaving the button at its normal size.
        _pulse->SetLoops(2, LoopType::Yoyo);
    }
}

void CreativeUpgradeButtonUI::OnCashChanged() {
    // Before SetData the price is still 0, which would make the button look affordable.
    if (!_hasData) return;
    EnableButton(Affordable());
    Refresh();
}

void CreativeUpgradeButtonUI::OnButtonClicked() {
    // Checked again here because this method is public and can be called without going through
    // Interactable.
    if (!_runController || !Affordable()) return;
    _runController->SetCash(_runController->Cash - BigNumber(_cost));
    // The other two kinds only spend cash; the hook below is raised for all three.
    if (_type == CreativeUpgradeType::Button1 && _spawnController) _spawnController->SpawnUnit(_unitId);
    CreativeUpgradeBought.Raise(_type);
}

}  // namespace ringfort
