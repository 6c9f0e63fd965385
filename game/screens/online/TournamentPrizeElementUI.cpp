/*
 * Builds one row of the prize table, with a rank label worked out from the tournament rules so
 * that the text follows the prize mapping. Build leaves the potion and gem texts empty, with only
 * their icons set, and SetMe switches the background to mark the player's row.
 */
#include "game/screens/online/TournamentPrizeElementUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/online/TournamentRules.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

// Tries ranks 1 to 100 and keeps the first and last that map to this row, which assumes the ranks
// of a row are contiguous. If ranks 4 to 10 map to it, the label is "4-10"; a single rank 2 gives
// "2". The last row is open-ended, so one starting at 51 reads "51+". A row that no tested rank
// reaches gets an empty label.
std::string TournamentPrizeElementUI::RankLabel(int row) {
    int first = -1;
    int last = -1;
    for (int rank = 1; rank <= 100; ++rank) {
        if (TournamentRules::GetPrizeElementIndexForRankIndex(rank - 1) != row) continue;
        if (first < 0) first = rank;
        last = rank;
    }
    if (first < 0) return "";
    if (row == TournamentRules::PRIZE_ROW_COUNT - 1) return std::to_string(first) + "+";
    return first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
}

TournamentPrizeElementUI& TournamentPrizeElementUI::Build(Node& parent, int row, float width, Vec2 position) {
    Image& background = UiFactory::Panel(parent, "PrizeRow" + std::to_string(row), {0.5f, 1.0f}, {width, HEIGHT - 6.0f},
                                         position, UiPalette::Panel, 12.0f);
    Node& node = background.GetNode();
    auto* ui = node.AddComponent<TournamentPrizeElementUI>();
    ui->Background = &background;
    ui->RankText = &UiFactory::Label(node, "RankText", RankLabel(row), {0.0f, 0.5f}, {160, 50}, {100, 0},
                                     UiPalette::SmallSize, UiPalette::Text, true);
    ui->PotionText = &UiFactory::Label(node, "PotionText", "", {0.5f, 0.5f}, {260, 50}, {20, 0}, UiPalette::SmallSize,
                                       UiPalette::Cash, true);
    ui->PotionText->IconSet = {IconId::Flask};
    ui->GemText = &UiFactory::Label(node, "GemText", "", {1.0f, 0.5f}, {220, 50}, {-130, 0}, UiPalette::SmallSize,
                                    UiPalette::Gem, true);
    ui->GemText->IconSet = {IconId::Gem};
    return *ui;
}

void TournamentPrizeElementUI::SetMe(bool isMe) {
    if (Background) Background->Colour = isMe ? MeBackgroundColor : DefaultBackgroundColor;
}

}  // namespace ringfort
