/*
 * Builds and fills the three summary labels shared by the import and backup confirm panels. Build
 * returns a small value that points at labels living in the node tree, and Show can then be called
 * on it for one save after another.
 */
#include "game/screens/saves/SaveSummaryUI.h"

#include "engine/ui/Text.h"
#include "game/rules/economy/Methods.h"
#include "game/rules/profile/SaveSummary.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 LINE{700.0f, 64.0f};
// Lines are 64 high, so this leaves 6 between them.
constexpr float LINE_STEP = 70.0f;

Text& Line(Node& parent, const std::string& name, float y, Color colour) {
    return UiFactory::Label(parent, name, "", TOP, LINE, {0.0f, y}, UiPalette::BodySize, colour, true);
}

}  // namespace

// With a top of -320 the lines go to -320, -390 and -460. The prefix keeps the node names of
// different panels apart.
SaveSummaryUI SaveSummaryUI::Build(Node& parent, const std::string& prefix, float top) {
    SaveSummaryUI lines;
    lines._bestWave = &Line(parent, prefix + "BestWaveText", top, UiPalette::Text);
    lines._crowns = &Line(parent, prefix + "CrownsText", top - LINE_STEP, UiPalette::Accent);
    lines._gems = &Line(parent, prefix + "GemsText", top - 2 * LINE_STEP, UiPalette::Gem);
    return lines;
}

// A summary that was never built has null labels, and showing it does nothing.
void SaveSummaryUI::Show(const SaveSummary& summary) const {
    if (_bestWave) _bestWave->SetText(BestWaveText(summary));
    if (_crowns) _crowns->SetText(CrownsText(summary));
    if (_gems) _gems->SetText(GemsText(summary));
}

std::string SaveSummaryUI::BestWaveText(const SaveSummary& summary) {
    return "Best wave: " + std::to_string(summary.BestWave);
}

// Crowns go through the game's number notation, while waves and gems are written out in full
// digits.
std::string SaveSummaryUI::CrownsText(const SaveSummary& summary) {
    return "Crowns: " + Methods::Notate(summary.Crowns);
}

std::string SaveSummaryUI::GemsText(const SaveSummary& summary) { return "Gems: " + std::to_string(summary.Gems); }

}  // namespace ringfort
