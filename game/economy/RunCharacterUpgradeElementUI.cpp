/*
 * Builds and fills one unit's block of in-run upgrades: a picture and title above a two-column
 * grid of lines. Build creates a fixed set of lines once, and SetData assigns a unit's upgrades to
 * them and hides the rest, so a block can be refilled for another unit. The controllers come from
 * Awake or SetControllers and must be in place before SetData, which passes them on to the lines.
 */
#include "game/economy/RunCharacterUpgradeElementUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/GameController.h"
#include "game/economy/GameResources.h"
#include "game/economy/RunController.h"
#include "game/economy/RunUpgradeElementUI.h"
#include "game/shell/ControllerManager.h"
#include "game/ui/UiPalette.h"

namespace ringfort {

namespace {

constexpr float HEADER_HEIGHT = 70.0f;
constexpr float GAP = 10.0f;

// Where line i of a block sits: two per row under the header.
Vec2 LinePosition(int index) {
    const Vec2 size = RunUpgradeElementUI::SIZE;
    // Even indices go left and odd ones right, each half a line plus half a gap from the middle,
    // which leaves one full gap between the columns.
    float x = (index % 2 == 0 ? -1.0f : 1.0f) * (size.x + GAP) / 2.0f;
    float y = -HEADER_HEIGHT - GAP - static_cast<float>(index / 2) * (size.y + GAP) - size.y / 2.0f;
    return {x, y};
}

}  // namespace

RunCharacterUpgradeElementUI& RunCharacterUpgradeElementUI::Build(Node& parent, const std::string& name) {
    Node* node = parent.CreateChild(name);
    node->AddComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, SIZE);
    auto* background = node->AddComponent<Image>();
    background->Colour = UiPalette::Panel;
    background->CornerRadius = 24.0f;
    background->RaycastTarget = false;
    auto* block = node->AddComponent<RunCharacterUpgradeElementUI>();

    Node* picture = node->CreateChild(name + "Picture");
    picture->AddComponent<RectTransform>()->SetAnchor({0.0f, 1.0f}, {56, 56}, {48, -HEADER_HEIGHT / 2.0f});
    block->Picture = picture->AddComponent<Image>();
    block->Picture->Icon = IconId::Unit;
    block->Picture->Colour = UiPalette::Gem;
    block->Picture->RaycastTarget = false;

    Node* title = node->CreateChild(name + "TitleText");
    title->AddComponent<RectTransform>()->SetAnchor({0.0f, 1.0f}, {600, HEADER_HEIGHT}, {396, -HEADER_HEIGHT / 2.0f});
    block->TitleText = title->AddComponent<Text>();
    block->TitleText->FontSize = UiPalette::BodySize;
    block->TitleText->Bold = true;
    block->TitleText->AlignH = TextAlignH::Left;
    block->TitleText->Colour = UiPalette::Text;

    for (int i = 0; i < LINE_COUNT; ++i) {
        RunUpgradeElementUI& line = RunUpgradeElementUI::Build(*node, name + "Line" + std::to_string(i));
        auto* rect = line.GetNode().GetComponent<RectTransform>();
        rect->SetAnchor({0.5f, 1.0f}, RunUpgradeElementUI::SIZE, LinePosition(i));
        // The order matters: SetData puts upgrade i of the group on line i. The pointers refer to
        // lines on child nodes of this block.
        block->UpgradeElements.push_back(&line);
    }
    return *block;
}

void RunCharacterUpgradeElementUI::Awake() {
    // Fills only what is still null, so controllers handed over earlier through SetControllers are
    // kept.
    if (auto* registry = ControllerManager::Instance; registry && !_gameResources) _gameResources = registry->GameResources;
    if (GameController* game = GameController::Instance) {
        if (!_runController) _runController = game->RunController;
        if (!_economyController) _economyController = game->EconomyController;
    }
}

void RunCharacterUpgradeElementUI::SetControllers(const ringfort::GameResources* resources, RunController* runController,
                                                  ringfort::EconomyController* economyController) {
    // Overwrites all three, nulls included, unlike Awake. Lines that are already filled keep their
    // old controllers until the next SetData.
    _gameResources = resources;
    _runController = runController;
    _economyController = economyController;
}

void RunCharacterUpgradeElementUI::SetData(int unitId, ScrollView* scrollRect) {
    _unitId = unitId;
    // Groups are looked up by a built name, "Character3" for unit 3. Without resources or a
    // matching group the title is emptied and every line hidden.
    const WorkshopUpgradeGroupData* group =
        _gameResources ? _gameResources->GetWorkshopUpgradeGroupDataByName("Character" + std::to_string(unitId)) : nullptr;
    if (TitleText) TitleText->SetText(group ? group->Title : "");
    for (std::size_t i = 0; i < UpgradeElements.size(); ++i) {
        RunUpgradeElementUI* line = UpgradeElements[i];
        // A line is used only if the group has a non-null upgrade at its index; upgrades beyond
        // the number of lines are not shown.
        bool used = group && i < group->WorkshopUpgradeDatas.size() && group->WorkshopUpgradeDatas[i];
        // Set both ways, so a line hidden for one unit comes back for the next.
        line->GetNode().SetActive(used);
        if (!used) continue;
        const WorkshopUpgradeData& data = *group->WorkshopUpgradeDatas[i];
        line->ScrollRect = scrollRect;
        // The line gets its controllers before its data, and without a run controller the level
        // shown is 0.
        line->SetControllers(_runController, _economyController);
        line->SetData(data, _runController ? _runController->GetRunLevel(data) : 0);
    }
}

}  // namespace ringfort
