/*
 * Shows one unit's workshop upgrades as a block with a picture, a title and a grid of upgrade
 * lines. Build makes a fixed number of lines once; SetData then finds the unit's group in the game
 * data, fills the lines it needs and hides the rest. Levels come from the profile, and the block
 * passes its sources on to its lines.
 */
#include "game/progression/WorkshopCharacterElementUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/EnumNames.h"
#include "game/economy/GameResources.h"
#include "game/profile/UserController.h"
#include "game/progression/WorkshopUpgradeElementUI.h"
#include "game/ui/UiPalette.h"

namespace ringfort {

namespace {

constexpr float HEADER_HEIGHT = 70.0f;
constexpr float GAP = 10.0f;

// Where line i of a block sits: two per row under the header.
Vec2 LinePosition(int index) {
    const Vec2 size = WorkshopUpgradeElementUI::SIZE;
    // Even indexes go left of the centre and odd ones right, each by half a width plus half the
    // gap, which leaves GAP between the columns.
    float x = (index % 2 == 0 ? -1.0f : 1.0f) * (size.x + GAP) / 2.0f;
    // Integer division gives the row: index 3 is in row 1, so its centre lies 70 + 10 + (height +
    // 10) + height / 2 below the top edge.
    float y = -HEADER_HEIGHT - GAP - static_cast<float>(index / 2) * (size.y + GAP) - size.y / 2.0f;
    return {x, y};
}

}  // namespace

WorkshopCharacterElementUI& WorkshopCharacterElementUI::Build(Node& parent, const std::string& name) {
    Node* node = parent.CreateChild(name);
    node->AddComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, SIZE);
    auto* background = node->AddComponent<Image>();
    background->Colour = UiPalette::Panel;
    background->CornerRadius = 24.0f;
    background->RaycastTarget = false;
    auto* block = node->AddComponent<WorkshopCharacterElementUI>();

    Node* picture = node->CreateChild(name + "Picture");
    // Half the header height down puts the picture in the middle of the header; it spans 20 to 76
    // across.
    picture->AddComponent<RectTransform>()->SetAnchor({0.0f, 1.0f}, {56, 56}, {48, -HEADER_HEIGHT / 2.0f});
    block->Picture = picture->AddComponent<Image>();
    block->Picture->Icon = IconId::Unit;
    block->Picture->Colour = UiPalette::Gem;
    block->Picture->RaycastTarget = false;

    Node* title = node->CreateChild(name + "TitleText");
    // Centred at 396 with a width of 600, the title starts at 96, which is 20 to the right of the
    // picture.
    title->AddComponent<RectTransform>()->SetAnchor({0.0f, 1.0f}, {600, HEADER_HEIGHT}, {396, -HEADER_HEIGHT / 2.0f});
    block->TitleText = title->AddComponent<Text>();
    block->TitleText->FontSize = UiPalette::BodySize;
    block->TitleText->Bold = true;
    block->TitleText->AlignH = TextAlignH::Left;
    block->TitleText->Colour = UiPalette::Text;

    // The lines are kept in UpgradeElements in grid order, and SetData matches them by index with
    // the group's upgrades.
    for (int i = 0; i < LINE_COUNT; ++i) {
        auto& line = WorkshopUpgradeElementUI::Build(*node, name + "Line" + std::to_string(i));
        line.GetNode().GetComponent<RectTransform>()->SetAnchor({0.5f, 1.0f}, WorkshopUpgradeElementUI::SIZE,
                                                                 LinePosition(i));
        block->UpgradeElements.push_back(&line);
    }
    return *block;
}

// Fills just the members that are still null, so sources given earlier stay in force.
void WorkshopCharacterElementUI::Awake() { _sources = _sources.Or(MenuPageSources::FromRegistry()); }

int WorkshopCharacterElementUI::PermanentLevel(const std::string& upgradeName) const {
    User* user = _sources.Users ? _sources.Users->GetUser() : nullptr;
    if (!user) return 0;
    auto entry = user->WorkshopUpgradeDataLevels.find(upgradeName);
    // An upgrade without an entry in the profile counts as level 0.
    return entry == user->WorkshopUpgradeDataLevels.end() ? 0 : entry->second;
}

void WorkshopCharacterElementUI::SetData(int unitId, ScrollView* scrollRect) {
    _unitId = unitId;
    // The group is looked up by the prefix followed by the unit id. If there is none, the title is
    // empty, the picture muted and every line hidden.
    const WorkshopUpgradeGroupData* group =
        _sources.Resources ? _sources.Resources->GetWorkshopUpgradeGroupDataByName(CHARACTER_GROUP_PREFIX + std::to_string(unitId))
                       : nullptr;
    if (TitleText) TitleText->SetText(group ? group->Title : "");
    if (Picture) Picture->Colour = group ? UiPalette::Gem : UiPalette::TextMuted;
    for (std::size_t i = 0; i < UpgradeElements.size(); ++i) {
        WorkshopUpgradeElementUI* line = UpgradeElements[i];
        bool used = group && i < group->WorkshopUpgradeDatas.size() && group->WorkshopUpgradeDatas[i];
        line->GetNode().SetActive(used);
        if (!used) continue;
        const WorkshopUpgradeData& data = *group->WorkshopUpgradeDatas[i];
        line->SetScrollRect(scrollRect);
        // The sources go in before SetData, which refreshes the line at once and needs the profile
        // and economy for its price.
        line->SetSources(_sources);
        line->SetData(data, PermanentLevel(std::string(EnumName(data.WorkshopUpgrade))));
    }
}

}  // namespace ringfort
