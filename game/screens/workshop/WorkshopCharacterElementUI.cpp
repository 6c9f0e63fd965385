/*
 * Fills one unit's block in the workshop with its upgrade group and the player's permanent levels.
 * Build makes the frame and a fixed number of lines once, and SetData then reuses them for
 * whichever unit it is given. SetSources has to come before SetData, which looks up the group in
 * the sources and passes them on to the lines.
 */
#include "game/screens/workshop/WorkshopCharacterElementUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rules/records/EnumNames.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/profile/UserController.h"
#include "game/screens/workshop/WorkshopUpgradeElementUI.h"
#include "game/screens/widgets/UiPalette.h"
#include "game/screens/widgets/UnitBlockFrame.h"

namespace ringfort {

WorkshopCharacterElementUI& WorkshopCharacterElementUI::Build(Node& parent, const std::string& name) {
    Image* picture = nullptr;
    Text* title = nullptr;
    Node* node = &UnitBlockFrame::Build(parent, name, SIZE, picture, title);
    auto* block = node->AddComponent<WorkshopCharacterElementUI>();
    block->Picture = picture;
    block->TitleText = title;

    for (int i = 0; i < LINE_COUNT; ++i) {
        auto& line = WorkshopUpgradeElementUI::Build(*node, name + "Line" + std::to_string(i));
        const Vec2 size = WorkshopUpgradeElementUI::SIZE;
        line.GetNode().GetComponent<RectTransform>()->SetAnchor({0.5f, 1.0f}, size,
                                                                UnitBlockFrame::LinePosition(i, size));
        block->UpgradeElements.push_back(&line);
    }
    return *block;
}

// Returns 0 when there is no user controller, no user or no entry for the name, so an upgrade
// never bought counts as level 0.
int WorkshopCharacterElementUI::PermanentLevel(const std::string& upgradeName) const {
    User* user = _sources.Users ? _sources.Users->GetUser() : nullptr;
    if (!user) return 0;
    auto entry = user->WorkshopUpgradeDataLevels.find(upgradeName);
    return entry == user->WorkshopUpgradeDataLevels.end() ? 0 : entry->second;
}

void WorkshopCharacterElementUI::SetData(int unitId, ScrollView* scrollRect) {
    _unitId = unitId;
    // Unit 7 looks up "Character7". Without resources or a matching group, the title is emptied,
    // the picture is muted and every line is hidden.
    const WorkshopUpgradeGroupData* group =
        _sources.Resources
            ? _sources.Resources->GetWorkshopUpgradeGroupDataByName(CHARACTER_GROUP_PREFIX + std::to_string(unitId))
            : nullptr;
    if (TitleText) TitleText->SetText(group ? group->Title : "");
    if (Picture) Picture->Colour = group ? UiPalette::Gem : UiPalette::TextMuted;
    for (std::size_t i = 0; i < UpgradeElements.size(); ++i) {
        WorkshopUpgradeElementUI* line = UpgradeElements[i];
        // A group with three upgrades leaves the fourth line hidden, and a null entry hides its
        // own line without shifting the others. Upgrades beyond the block's lines are not shown.
        bool used = group && i < group->WorkshopUpgradeDatas.size() && group->WorkshopUpgradeDatas[i];
        line->GetNode().SetActive(used);
        if (!used) continue;
        const WorkshopUpgradeData& data = *group->WorkshopUpgradeDatas[i];
        line->SetScrollRect(scrollRect);
        line->SetSources(_sources);
        // Levels are stored under the enum's name, not the upgrade's title.
        line->SetData(data, PermanentLevel(std::string(EnumName(data.WorkshopUpgrade))));
    }
}

}  // namespace ringfort
