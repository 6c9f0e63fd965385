/*
 * Drives the statistics page through the menu scene: a test fills the profile with runs and
 * totals, OpenStatistics taps the page open, and the checks then read the shown nodes by name. The
 * same run history feeds two views with opposite orders, the rows newest first and the chart
 * oldest first, so both are compared against the order in which the runs were added. The profile
 * has to be filled before the tap that opens the page. The last test needs no scene and calls the
 * text functions directly.
 */
#include "engine/ui/ScrollView.h"
#include "game/rules/economy/Methods.h"
#include "game/rules/profile/RunHistory.h"
#include "game/screens/statistics/RunTexts.h"
#include "game/screens/statistics/StatisticsPopup.h"
#include "game/screens/widgets/ChartUI.h"
#include "game/systems/profile/SettingsController.h"
#include "tests/game/screens/menu/MenuSceneFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace ringfort {
namespace {

// The statistics page as the player opens it from the battle page of the menu, at 540x960.
class StatisticsPopupTest : public MenuSceneFixture {
protected:
    // Cash and length are the same for each run, so one expected text serves all rows: 187 seconds
    // are 3 * 60 + 7, shown as 3:07. KillsByUnit and Resumed keep their defaults, and a test that
    // needs them sets them on the returned record.
    static RunRecord Run(int wave, int tier, BigNumber crowns, RunEnd end) {
        RunRecord run;
        run.Wave = wave;
        run.Tier = tier;
        run.Crowns = crowns;
        run.Cash = BigNumber(2500);
        run.Seconds = 187;
        run.End = end;
        run.EndedAt = 1700000000;
        return run;
    }
    // The inMenu hook runs once the menu is up but before the page opens, for changes that need
    // the menu's own controllers. The assertion at the end is a fatal one, which is why this
    // helper must return void; it ends the helper, not the test that called it.
    void OpenStatistics(std::function<void()> inMenu = {}) {
        Profile().TutorialLevel = 3;  // the tutorial's blocker would hold the page
        OpenMenu();
        Frames(10);
        if (inMenu) inMenu();
        TapShown("StatisticsButton");
        Seconds(0.5);
        ASSERT_TRUE(Shown("StatisticsPanel"));
    }
    Node& Column() { return Find("StatisticsContent"); }
    // Every text component under node, depth first.
    static void Texts(Node& node, std::vector<Text*>& out) {
        // A node's own text goes in before those of its children. The pointers belong to the
        // nodes, so the list is good only while the page exists.
        if (auto* text = node.GetComponent<Text>()) out.push_back(text);
        for (const auto& child : node.Children()) Texts(*child, out);
    }
};

TEST_F(StatisticsPopupTest, WithoutRunsItSaysSoAndShowsNoChart) {
    Profile().TotalPlaySeconds = 3600;
    Profile().HighestWaves = {};
    OpenStatistics();
    EXPECT_TRUE(Shown("EmptyHistoryText"));
    EXPECT_EQ(TextOf("EmptyHistoryText"), StatisticsPopup::EMPTY_TEXT);
    EXPECT_FALSE(Shown("CrownChart"));
    EXPECT_FALSE(Shown("LastRunsTitle"));
    EXPECT_EQ(FindUnder(Column(), "RunRow1"), nullptr);
    // An hour exactly, less than a day, is written with its seconds; the next test shows that they
    // go once there are days.
    EXPECT_EQ(TextOf("TotalPlayTimeText"), "Total play time: 01h:00m:00s");
    EXPECT_EQ(TextOf("BestWavesText"), "No best wave yet");
}

TEST_F(StatisticsPopupTest, ShowsTheTotalsTheRunsNewestFirstAndTheirCrownsInTheChart) {
    User& user = Profile();
    user.RunCount = 7;
    // 86400 + 3600 + 60 + 1: one day, one hour, one minute and one second, of which the page drops
    // the last second.
    user.TotalPlaySeconds = 90061;
    user.HighestWaves = {41, 7};
    RunRecord first = Run(41, 1, BigNumber(1.5e6), RunEnd::BaseDestroyed);
    // The boss's 2 kills stand between 120 and 30 here, while the expected text runs 120, 30, 2
    // behind the sum of 152. The page must therefore order the kinds by count.
    first.KillsByUnit = {{GameResources::UNIT_ID_BASIC_ENEMY, 120},
                         {GameResources::BOSS_UNIT_ID, 2},
                         {GameResources::UNIT_ID_FAST_ENEMY, 30}};
    RunRecord second = Run(7, 2, BigNumber(0), RunEnd::EndRun);
    RunRecord third = Run(3, 1, BigNumber(27), RunEnd::Abandoned);
    third.Resumed = true;
    // Runs are added oldest first, and their numbers follow that order: the first one added is Run
    // 1.
    for (const RunRecord& run : {first, second, third}) user.RunHistory.Add(run);
    OpenStatistics();

    EXPECT_EQ(TextOf("TotalPlayTimeText"), "Total play time: 1d 01h:01m");
    EXPECT_EQ(TextOf("RunsPlayedText"), "Runs played: 7");
    EXPECT_EQ(TextOf("BestWavesText"), "Tier 1: 41   Tier 2: 7");
    EXPECT_FALSE(Shown("EmptyHistoryText"));

    struct Row {
        int Number;
        std::string Wave, End, Crowns;
    };
    // The two escaped bytes are the UTF-8 middle dot. A hex escape swallows each hex digit that
    // follows it, so the space after it must stay. Row 2 shows that no crowns still reads as 0,
    // and row 3 that a resumed run says so after its end.
    const Row rows[] = {{1, "Wave 41 \xC2\xB7 Tier 1", "Base destroyed", "<sprite=0>1.50M"},
                        {2, "Wave 7 \xC2\xB7 Tier 2", "Ended by player", "<sprite=0>0"},
                        {3, "Wave 3 \xC2\xB7 Tier 1", "Abandoned (resumed)", "<sprite=0>27"}};
    for (const Row& row : rows) {
        std::string n = std::to_string(row.Number);
        EXPECT_EQ(TextOf("RunNumberText" + n), "Run " + n);
        EXPECT_EQ(TextOf("RunWaveText" + n), row.Wave);
        EXPECT_EQ(TextOf("RunEndText" + n), row.End);
        EXPECT_EQ(TextOf("RunCrownsText" + n), row.Crowns);
        EXPECT_EQ(TextOf("RunCashText" + n), "$" + Methods::Notate(BigNumber(2500), 2));
        // Only the length is compared; what the text says after its first four characters is left
        // open.
        EXPECT_EQ(TextOf("RunTimeText" + n).substr(0, 4), "3:07");
    }
    EXPECT_EQ(TextOf("RunKillsText1"), "Kills 152: Grunt 120, Runner 30, Warlord 2") << "names from the game's data";
    EXPECT_EQ(TextOf("RunKillsText2"), "No kills");

    // The order on screen is read from the column's children. Searching for the prefix at position
    // 0 alone is a starts-with test, which passes over the children that are not rows.
    std::vector<std::string> order;
    for (const auto& child : Column().Children())
        if (child->Name().rfind("RunRow", 0) == 0) order.push_back(child->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"RunRow3", "RunRow2", "RunRow1"}));

    const ChartData& chart = Part<ChartUI>("CrownChart").Data();
    // The run without crowns keeps its place as a zero; leaving it out would shift the later
    // values against their labels.
    EXPECT_EQ(chart.Values, (std::vector<BigNumber>{BigNumber(1.5e6), BigNumber(0), BigNumber(27)}));
    EXPECT_EQ(chart.Labels, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(Shown("CrownChart"));
}

TEST_F(StatisticsPopupTest, TwentyRunsScrollAndEveryTextReadsAtTheSmallestWindow) {
    // Of 25 runs the five oldest drop out, so waves 6 to 25 remain. Numbering starts at the oldest
    // run kept, which makes wave 25 Run 20.
    for (int wave = 1; wave <= 25; ++wave)
        Profile().RunHistory.Add(Run(wave, 1, BigNumber(wave * 100.0), RunEnd::BaseDestroyed));
    OpenStatistics();
    ASSERT_NE(FindUnder(Column(), "RunRow20"), nullptr);
    EXPECT_EQ(FindUnder(Column(), "RunRow21"), nullptr) << "twenty are kept";
    EXPECT_EQ(TextOf("RunWaveText20"), "Wave 25 \xC2\xB7 Tier 1");
    Rect view = Find("StatisticsScrollView").GetComponent<RectTransform>()->CanvasRect();
    Rect content = Column().GetComponent<RectTransform>()->CanvasRect();
    EXPECT_GT(content.height, view.height * 2.0f) << "the list is longer than the page and scrolls";

    // 540 pixels show the 1080-unit canvas: a text of 24 units is 12 pixels.
    constexpr float PIXELS_PER_UNIT = 540.0f / 1080.0f;
    std::vector<Text*> texts;
    Texts(Find("StatisticsPanel"), texts);
    // Keeps the loop below from passing on a nearly empty panel: twenty rows with seven texts each
    // already make 140.
    ASSERT_GT(texts.size(), 100u);
    for (Text* text : texts)
        EXPECT_GE(text->ShownFontSize() * PIXELS_PER_UNIT, 12.0f) << text->GetNode().Name() << " " << text->GetText();
    // The chart takes its label size from its style, so it is checked apart from the Text
    // components gathered above.
    EXPECT_GE(Part<ChartUI>("CrownChart").Style.LabelSize * PIXELS_PER_UNIT, 12.0f);

    // Each row's texts stay inside the row.
    for (int n : {1, 20}) {
        Node& row = Find("RunRow" + std::to_string(n));
        Rect box = row.GetComponent<RectTransform>()->CanvasRect();
        for (const auto& child : row.Children()) {
            // Both rectangles are in canvas units, so child and row compare directly without
            // regard to how far the list is scrolled.
            Rect r = child->GetComponent<RectTransform>()->CanvasRect();
            EXPECT_GE(r.x, box.x) << child->Name();
            EXPECT_LE(r.x + r.width, box.x + box.width) << child->Name();
            EXPECT_GE(r.y, box.y) << child->Name();
            EXPECT_LE(r.y + r.height, box.y + box.height) << child->Name();
        }
    }
}

TEST_F(StatisticsPopupTest, AmountsAreWrittenInTheNotationThePlayerChose) {
    Profile().RunHistory.Add(Run(9, 1, BigNumber(1.5e6), RunEnd::BaseDestroyed));
    // The notation is changed through the settings while the menu is up, before the page writes
    // its texts.
    OpenStatistics([this] { Registry().SettingsController->SetNotation(NumberNotation::Scientific); });
    // The notation is shared by the whole process, so it is set back for the tests that follow.
    // The page's texts are already written and still read in scientific form below.
    Methods::SetNotation(NumberNotation::Short);
    EXPECT_EQ(TextOf("RunCrownsText1"), "<sprite=0>1.50e6");
    EXPECT_EQ(TextOf("RunCashText1"), "$2.50e3");
}

TEST_F(StatisticsPopupTest, TheCloseButtonLeavesTheBattlePage) {
    OpenStatistics();
    TapShown("CloseButton");
    Seconds(0.5);
    EXPECT_FALSE(Shown("StatisticsPanel"));
    EXPECT_TRUE(Shown("PlayButton"));
}

TEST(RunTextsTest, LengthsAndWhatWasKilled) {
    // The cases sit at the changes of form: 59 is the last length under a minute, 3600 the first
    // with hours, from where minutes take two digits. A negative length counts as zero.
    const std::pair<int, const char*> lengths[] = {{0, "0:00"},       {59, "0:59"},      {187, "3:07"},
                                                   {3600, "1:00:00"}, {3723, "1:02:03"}, {-5, "0:00"}};
    for (auto [seconds, text] : lengths) EXPECT_EQ(RunTexts::LengthText(seconds), text) << seconds;
    RunRecord run;
    // Without game data, kind 999 is named by its id. Kind 100 has no kills, so it is neither
    // listed nor does it change the sum of 4.
    run.KillsByUnit = {{999, 4}, {100, 0}};
    EXPECT_EQ(RunTexts::KillsText(run, nullptr), "Kills 4: Unit 999 4") << "a kind no data names, and none of a kind";
    EXPECT_EQ(RunTexts::WhenText(-1), "");
    // Index 0 stands for tier 1, so the 12 at index 1 belongs to tier 2.
    EXPECT_EQ(RunTexts::BestWavesText({0, 12}), "Tier 2: 12") << "a tier never played shows nothing";
}

}  // namespace
}  // namespace ringfort
