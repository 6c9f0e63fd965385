/*
 * Shows one unit's upgrades as a framed block with a fixed number of lines. Build creates the
 * frame and the lines once, and SetData looks up the unit's group and hands each line its record,
 * hiding the lines that have none. The lines get their controllers from this block during SetData,
 * so SetControllers has to come first.
 */
#include "game/screens/run/RunCharacterUpgradeElementUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/systems/battle/GameController.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/battle/RunController.h"
#include "game/screens/run/RunUpgradeElementUI.h"
#include "game/screens/widgets/UnitBlockFrame.h"

namespace ringfort {

RunCharacterUpgradeElementUI& RunCharacterUpgradeElementUI::Build(Node& parent, const std::string& name,
                                                                  PWPopupController* popups, UserController* users) {
    Image* picture = nullptr;
    Text* title = nullptr;
    Node* node = &UnitBlockFrame::Build(parent, name, SIZE, picture, title);
    auto* block = node->AddComponent<RunCharacterUpgradeElementUI>();
    block->Picture = picture;
    block->TitleText = title;

    for (int i = 0; i < LINE_COUNT; ++i) {
        RunUpgradeElementUI& line = RunUpgradeElementUI::Build(*node, name + "Line" + std::to_string(i), popups, users);
        auto* rect = line.GetNode().GetComponent<RectTransform>();
        // The line's own Build anchors it to the middle of its parent. Here it is moved to the top
        // edge, at the place the frame reserves for line i.
        rect->SetAnchor({0.5f, 1.0f}, RunUpgradeElementUI::SIZE,
                        UnitBlockFrame::LinePosition(i, RunUpgradeElementUI::SIZE));
        block->UpgradeElements.push_back(&line);
    }
    return *block;
}

void RunCharacterUpgradeElementUI::Awake() {
    if (GameController* game = GameController::Instance) {
        // Only empty fields are filled, so controllers given earlier are kept. The resources have
        // no such fallback and come from SetControllers alone.
        if (!_runController) _runController = game->RunController;
        if (!_economyController) _economyController = game->EconomyController;
    }
}

void RunCharacterUpgradeElementUI::SetControllers(const ringfort::GameResources* resources,
                                                  RunController* runController,
                                                  ringfort::EconomyController* economyController) {
    _gameResources = resources;
    _runController = runController;
    _economyController = economyController;
}

void RunCharacterUpgradeElementUI::SetData(int unitId, ScrollView* scrollRect) {
    _unitId = unitId;
    const WorkshopUpgradeGroupData* group =
        _gameResources ? _gameResources->GetWorkshopUpgradeGroupDataByName("Character" + std::to_string(unitId))
                       : nullptr;
    if (TitleText) TitleText->SetText(group ? group->Title : "");
    for (std::size_t i = 0; i < UpgradeElements.size(); ++i) {
        RunUpgradeElementUI* line = UpgradeElements[i];
        // Lines match upgrades by index. A group of three leaves the fourth line hidden, a fifth
        // upgrade would not be shown, and an empty slot hides its own line without shifting the
        // others. With no group, every line is hidden and the title is blank.
        bool used = group && i < group->WorkshopUpgradeDatas.size() && group->WorkshopUpgradeDatas[i];
        line->GetNode().SetActive(used);
        if (!used) continue;
        const WorkshopUpgradeData& data = *group->WorkshopUpgradeDatas[i];
        line->ScrollRect = scrollRect;
        line->SetControllers(_runController, _economyController);
        line->SetData(data, _runController ? _runController->GetRunLevel(data) : 0);
    }
}

}  // namespace ringfort
