/*
 * Lays out one finished run as a panel with three lines of paired texts and a full-width line for
 * the kills. Build creates the cells and writes the run's number, which is fixed for the row;
 * SetRun fills in the rest from a record and can be called again to show another run. Each cell's
 * node name ends in the number, which keeps rows under one parent apart.
 */
#include "game/screens/statistics/RunRowUI.h"

#include "engine/core/Node.h"
#include "engine/render/IconId.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/economy/Methods.h"
#include "game/rules/profile/RunRecord.h"
#include "game/screens/statistics/RunTexts.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <string>

namespace ringfort {

namespace {

constexpr Vec2 TOP_LEFT{0.0f, 1.0f};
constexpr Vec2 TOP_RIGHT{1.0f, 1.0f};
constexpr float INSET = 30.0f;
constexpr float LINE = 56.0f;

// The anchor picks the side: x = 0 gives a left-aligned cell, anything else a right-aligned one.
// The offset points to the cell's centre, so a left cell 370 wide sits at 30 + 185 = 215 and a
// right one at -215. Long text shrinks on its single line instead of wrapping.
Text& Cell(Node& row, const std::string& name, Vec2 anchor, float width, float y, float size, Color colour,
           bool bold = false) {
    bool left = anchor.x == 0.0f;
    Vec2 position{left ? INSET + width * 0.5f : -INSET - width * 0.5f, y};
    Text& text = UiFactory::Label(row, name, "", anchor, {width, LINE}, position, size, colour, bold);
    text.AlignH = left ? TextAlignH::Left : TextAlignH::Right;
    text.Wrap = false;
    text.AutoSize = true;
    text.MinFontSize = UiFactory::MIN_FITTED_FONT_SIZE;
    return text;
}

}  // namespace

RunRowUI& RunRowUI::Build(Node& parent, int number, float width) {
    const std::string n = std::to_string(number);
    Image& panel = UiFactory::Panel(parent, "RunRow" + n, {0.5f, 1.0f}, {width, HEIGHT}, {}, UiPalette::PanelLight,
                                    UiPalette::CornerRadius * 0.7f);
    Node& row = panel.GetNode();
    auto* ui = row.AddComponent<RunRowUI>();
    // Two halves and both insets fill the row exactly: a width of 800 gives 370 + 370 + 60, so
    // paired cells meet without overlapping.
    float half = width * 0.5f - INSET;
    ui->NumberText =
        &Cell(row, "RunNumberText" + n, TOP_LEFT, half, -45.0f, UiPalette::BodySize, UiPalette::Text, true);
    ui->NumberText->SetText("Run " + n);
    ui->EndText = &Cell(row, "RunEndText" + n, TOP_RIGHT, half, -45.0f, UiPalette::SmallSize, UiPalette::TextMuted);
    ui->WaveText = &Cell(row, "RunWaveText" + n, TOP_LEFT, half, -100.0f, UiPalette::SmallSize, UiPalette::Text, true);
    ui->TimeText = &Cell(row, "RunTimeText" + n, TOP_RIGHT, half, -100.0f, UiPalette::SmallSize, UiPalette::TextMuted);
    ui->CrownsText =
        &Cell(row, "RunCrownsText" + n, TOP_LEFT, half, -155.0f, UiPalette::SmallSize, UiPalette::Accent, true);
    // Supplies the picture for the <sprite=0> tag that SetRun puts before the amount; the tag's
    // index counts into this set.
    ui->CrownsText->IconSet = {IconId::Crown};
    ui->CashText = &Cell(row, "RunCashText" + n, TOP_RIGHT, half, -155.0f, UiPalette::SmallSize, UiPalette::Cash, true);
    ui->KillsText = &Cell(row, "RunKillsText" + n, TOP_LEFT, width - 2.0f * INSET, -210.0f, UiPalette::SmallSize,
                          UiPalette::TextMuted);
    return *ui;
}

void RunRowUI::SetRun(const RunRecord& run, const GameResources* resources) {
    if (EndText) EndText->SetText(RunTexts::EndText(run.End, run.Resumed));
    if (WaveText) WaveText->SetText(RunTexts::WaveText(run));
    if (TimeText) {
        // May come back empty, in which case the length stands alone without trailing spaces.
        std::string when = RunTexts::WhenText(run.EndedAt);
        TimeText->SetText(RunTexts::LengthText(run.Seconds) + (when.empty() ? "" : "  " + when));
    }
    if (CrownsText) CrownsText->SetText("<sprite=0>" + Methods::Notate(run.Crowns, 2));
    if (CashText) CashText->SetText("$" + Methods::Notate(run.Cash, 2));
    if (KillsText) KillsText->SetText(RunTexts::KillsText(run, resources));
}

}  // namespace ringfort
