/*
 * Builds a reward row whose level label stays in place while the rest switches between two looks,
 * the prize group or a check mark. Build creates the parts with empty texts, SetData fills in the
 * amounts from EventRules and SetCompleted picks the look. Build chooses neither look, so
 * SetCompleted has to run for an open row too.
 */
#include "game/screens/store/EventRewardUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rules/store/EventRules.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <string>

namespace ringfort {

EventRewardUI& EventRewardUI::Build(Node& parent, int level, float y, float width) {
    // The panel is 10 units lower than ROW_HEIGHT, 84 - 10 = 74, so rows placed ROW_HEIGHT apart
    // keep a gap.
    Image& row = UiFactory::Panel(parent, "EventReward" + std::to_string(level), {0.5f, 1.0f},
                                  {width, ROW_HEIGHT - 10.0f}, {0.0f, y}, UiPalette::PanelLight, 16.0f);
    Node& node = row.GetNode();
    auto* ui = node.AddComponent<EventRewardUI>();
    ui->Background = &row;
    ui->DefaultColor = UiPalette::PanelLight;
    ui->CompletedColor = Color::FromHex(0x2E5E3E);
    ui->LevelText = &UiFactory::Label(node, "EventRewardLevel", "", {0.0f, 0.5f}, {180, 70}, {110, 0},
                                      UiPalette::BodySize, UiPalette::Text, true);
    // Crowns and gems share this stretched parent, so SetCompleted hides both with one call.
    Node* group = node.CreateChild("EventRewardGroup");
    group->AddComponent<RectTransform>()->SetStretch();
    ui->RewardGroup = group;
    ui->PrizeText = &UiFactory::Label(*group, "EventRewardPrize", "", {0.5f, 0.5f}, {240, 70}, {20, 0},
                                      UiPalette::BodySize, UiPalette::Accent, true);
    ui->PrizeText->IconSet = {IconId::Crown};
    ui->GemText = &UiFactory::Label(*group, "EventRewardGems", "", {1.0f, 0.5f}, {200, 70}, {-110, 0},
                                    UiPalette::BodySize, UiPalette::Gem, true);
    ui->GemText->IconSet = {IconId::Gem};
    Image& check =
        UiFactory::Panel(node, "EventRewardCompleted", {1.0f, 0.5f}, {64, 64}, {-110, 0}, UiPalette::Cash, 0.0f);
    check.Icon = IconId::Check;
    ui->CompletedMarker = &check.GetNode();
    return *ui;
}

void EventRewardUI::SetData(int level, int tier) {
    if (LevelText) LevelText->SetText("Lvl " + std::to_string(level));
    // The sprite tag refers to the label's IconSet from Build, a crown here and a gem below.
    // Crowns depend on tier and level, gems on the level alone.
    if (PrizeText) PrizeText->SetText("<sprite=0> " + std::to_string(EventRules::RowCrowns(tier, level)));
    if (GemText) GemText->SetText("<sprite=0> " + std::to_string(EventRules::RowGems(level)));
}

void EventRewardUI::SetCompleted(bool isCompleted) {
    if (Background) Background->Colour = isCompleted ? CompletedColor : DefaultColor;
    if (CompletedMarker) CompletedMarker->SetActive(isCompleted);
    if (RewardGroup) RewardGroup->SetActive(!isCompleted);
}

}  // namespace ringfort
