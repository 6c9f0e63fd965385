/*
 * Builds the statistics page and fills it from the current user. BuildTemplate lays out the header
 * and a scrolling column and stores pointers to the parts that change; Init then writes the
 * totals, shows either the empty message or the chart and heading, and adds a row per run. The
 * chart and the rows read the same RunHistory and number its runs alike, the chart forwards and
 * the rows backwards. Without a user the page keeps its built state.
 */
#include "game/screens/statistics/StatisticsPopup.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/rules/online/Util.h"
#include "game/rules/profile/User.h"
#include "game/screens/statistics/RunRowUI.h"
#include "game/screens/statistics/RunTexts.h"
#include "game/screens/widgets/ChartUI.h"
#include "game/screens/widgets/PopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/GameContext.h"
#include "game/systems/session/SessionController.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace ringfort {

namespace {

constexpr Vec2 PANEL_SIZE{1000.0f, 1700.0f};
constexpr float HEADER_HEIGHT = 170.0f;
constexpr float SPACING = 24.0f;
constexpr float WIDTH = 920.0f;
constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 CHART_SIZE{WIDTH, 560.0f};

// y is the line's centre measured from the parent's top edge, so it is negative going down. The
// width is 60 less than the block's, which leaves 30 on both sides of the centred box for the
// left-aligned text.
Text& Line(Node& parent, const std::string& name, float y, float height, float size, Color colour, bool bold = false) {
    Text& text = UiFactory::Label(parent, name, "", TOP, {WIDTH - 60.0f, height}, {0.0f, y}, size, colour, bold);
    text.AlignH = TextAlignH::Left;
    return text;
}

Node& Block(Node& column, const std::string& name, float height, Color colour) {
    return UiFactory::Panel(column, name, TOP, {WIDTH, height}, {}, colour, UiPalette::CornerRadius * 0.7f).GetNode();
}

}  // namespace

void StatisticsPopup::BuildTemplate(Node& root, const GameContext& context) {
    auto* popup = root.AddComponent<StatisticsPopup>();
    popup->_userController = context.Users;
    popup->_sessionController = context.Sessions;
    popup->_gameResources = context.Resources;
    Image& panel = UiFactory::PopupPanel(root, "StatisticsPanel", PANEL_SIZE, "Statistics");
    Node& body = panel.GetNode();
    UiFactory::IconButton(body, "CloseButton", IconId::Close, {1.0f, 1.0f}, 110.0f, {-85.0f, -85.0f},
                          UiPalette::PanelLight, UiPalette::Text);
    ScrollView& scroll = UiFactory::VerticalScrollList(body, "StatisticsScrollView", "StatisticsContent", SPACING,
                                                       {0.0f, 0.0f, 10.0f, 40.0f});
    // The list starts below the header: the close button, centred 85 down and 110 high, ends at
    // 140, inside the 170 kept free.
    scroll.GetNode().GetComponent<RectTransform>()->SetStretch(0.0f, 30.0f, 0.0f, HEADER_HEIGHT);
    popup->Content = scroll.Content;
    Node& column = scroll.Content->GetNode();

    Node& totals = Block(column, "TotalsBlock", 270.0f, UiPalette::PanelLight);
    popup->TotalPlayTimeText =
        &Line(totals, "TotalPlayTimeText", -50.0f, 60.0f, UiPalette::BodySize, UiPalette::Text, true);
    popup->RunsPlayedText = &Line(totals, "RunsPlayedText", -110.0f, 50.0f, UiPalette::SmallSize, UiPalette::TextMuted);
    Line(totals, "BestWavesTitle", -165.0f, 50.0f, UiPalette::SmallSize, UiPalette::TextMuted).SetText("Best waves");
    popup->BestWavesText = &Line(totals, "BestWavesText", -220.0f, 50.0f, UiPalette::SmallSize, UiPalette::Text, true);
    // The best waves of several tiers share one line, so the font shrinks to fit, down to the
    // minimum size, instead of wrapping past the block.
    popup->BestWavesText->AutoSize = true;
    popup->BestWavesText->Wrap = false;
    popup->BestWavesText->MinFontSize = UiFactory::MIN_FITTED_FONT_SIZE;

    popup->EmptyText = &UiFactory::Label(column, "EmptyHistoryText", EMPTY_TEXT, TOP, {WIDTH - 60.0f, 200.0f}, {},
                                         UiPalette::BodySize, UiPalette::TextMuted);
    // The extra 80 leaves room over the plot: the title takes the top 60 and 20 stays as a gap.
    Node& chart = Block(column, "CrownChartBlock", CHART_SIZE.y + 80.0f, Color{0, 0, 0, 0});
    popup->ChartBlock = &chart;
    Line(chart, "CrownChartTitle", -30.0f, 60.0f, UiPalette::BodySize, UiPalette::Text, true).SetText("Crowns per run");
    Node* plot = chart.CreateChild("CrownChart");
    // Anchored at the bottom and raised by half its height, 280, the plot fills the lowest 560 of
    // the block.
    plot->AddComponent<RectTransform>()->SetAnchor({0.5f, 0.0f}, CHART_SIZE, {0.0f, CHART_SIZE.y * 0.5f});
    popup->CrownChart = plot->AddComponent<ChartUI>();
    Text& heading = UiFactory::Label(column, "LastRunsTitle", "Last runs (newest first)", TOP, {WIDTH - 60.0f, 70.0f},
                                     {}, UiPalette::BodySize, UiPalette::Text, true);
    heading.AlignH = TextAlignH::Left;
    popup->RunsHeading = &heading.GetNode();
}

void StatisticsPopup::Awake() {
    OnButtonClick("CloseButton", [this] { Close(); });
}

void StatisticsPopup::Init(std::function<void()> onComplete) {
    if (PopupController* controller = Controller()) controller->LeaveBreadcrumb("StatisticsPopup Opened");
    // Set before the user check, so the completion action is kept even when there is no profile to
    // show.
    Callback = std::move(onComplete);
    const User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user) return;
    FillTotals(*user);
    bool empty = user->RunHistory.Empty();
    if (EmptyText) EmptyText->GetNode().SetActive(empty);
    if (ChartBlock) ChartBlock->SetActive(!empty);
    if (RunsHeading) RunsHeading->SetActive(!empty);
    FillChart(user->RunHistory);
    AddRunRows(user->RunHistory);
}

void StatisticsPopup::FillTotals(const User& user) {
    // The stored total plus the seconds of the session still open, summed in 64 bits so that the
    // addition can't overflow an int.
    std::int64_t seconds =
        std::int64_t{user.TotalPlaySeconds} + (_sessionController ? _sessionController->OpenSessionSeconds() : 0);
    // The formatter is given an int, so the sum is capped first: 2147483600 + 100 becomes
    // 2147483647 rather than turning into a negative time.
    seconds = std::min<std::int64_t>(seconds, std::numeric_limits<int>::max());
    if (TotalPlayTimeText)
        TotalPlayTimeText->SetText("Total play time: " +
                                   Util::GetDaysHoursMinutesFromSeconds(static_cast<int>(seconds)));
    if (RunsPlayedText) RunsPlayedText->SetText("Runs played: " + std::to_string(user.RunCount));
    if (BestWavesText) BestWavesText->SetText(RunTexts::BestWavesText(user.HighestWaves));
}

void StatisticsPopup::FillChart(const RunHistory& history) {
    if (!CrownChart) return;
    ChartData data;
    int number = 0;
    for (const RunRecord& run : history.Runs()) {
        data.Values.push_back(run.Crowns);
        // Numbers count from 1 in history order. AddRunRows uses i + 1, so run 3 has the same
        // number in both places.
        data.Labels.push_back(std::to_string(++number));
    }
    CrownChart->SetData(std::move(data));
}

void StatisticsPopup::AddRunRows(const RunHistory& history) {
    if (!Content) return;
    const auto& runs = history.Runs();
    // Walks from the last run to the first. The test reads i before lowering it, so three runs
    // visit 2, 1 and 0, and an empty history ends at once with no wrapped index used.
    for (std::size_t i = runs.size(); i-- > 0;)
        RunRowUI::Build(Content->GetNode(), static_cast<int>(i + 1), WIDTH).SetRun(runs[i], _gameResources);
}

}  // namespace ringfort
