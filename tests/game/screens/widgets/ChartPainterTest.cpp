/*
 * Draws charts into a draw list and checks the recorded commands instead of pixels. Each part of
 * the chart gets its own colour, so a test picks out bars, axes, grid or labels by command kind
 * and colour, in the order drawn. Expected sizes come from PlotArea, asked with the same area and
 * style as the drawing, and from the axis top that the values lead to. A list that is drawn into
 * twice must be cleared and begun again in between.
 */
#include "game/screens/widgets/ChartPainter.h"

#include "engine/math/NumberFormat.h"
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace ringfort;

namespace {

// In canvas units with y running up: the area spans 200 to 700, which are pixels 800 up to 300 on
// the canvas of 1000 units.
constexpr Rect AREA{100.0f, 200.0f, 800.0f, 500.0f};

class ChartPainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        NumberFormat::SetCurrent(NumberFormat::Invariant());
        // One unit a pixel on a 1000-unit-tall canvas: pixel y runs down from the canvas top.
        list.BeginScreen(1.0f, 1000.0f);
        // The four colours must differ, since Commands tells the parts apart by colour alone where
        // their kind is the same, as with axis and grid lines.
        style.Plot = Color::FromHex(0xAA0000);
        style.Axis = Color::FromHex(0x00AA00);
        style.Grid = Color::FromHex(0x0000AA);
        style.Label = Color::FromHex(0xAAAA00);
    }

    std::vector<DrawCommand> Commands(DrawKind kind, Color colour) const {
        std::vector<DrawCommand> found;
        for (const DrawCommand& c : list.ScreenCommands())
            if (c.Kind == kind && c.Colour == colour) found.push_back(c);
        return found;
    }
    // The characters of every label, in the order drawn (spaces take no glyph).
    std::string LabelText() const {
        std::string text;
        // A glyph command carries its character in Count. The cast to char is enough for the plain
        // ASCII labels used here.
        for (const DrawCommand& c : Commands(DrawKind::Glyph, style.Label)) text.push_back(static_cast<char>(c.Count));
        return text;
    }

    DrawList list;
    ChartStyle style;
};

TEST_F(ChartPainterTest, BarsStandLeftToRightInProportionOnTheAxisBase) {
    ChartData data{{BigNumber(10), BigNumber(40), BigNumber(20), BigNumber(0)}, {"1", "2", "3", "4"}};
    ChartPainter::Draw(list, AREA, data, style);
    // Area and style must be those given to Draw, or the expected base and height would belong to
    // another plot.
    Rect plot = ChartPainter::PlotArea(AREA, style);
    std::vector<DrawCommand> bars = Commands(DrawKind::RoundedRect, style.Plot);
    // Fatal, because the bars are indexed up to 2 below.
    ASSERT_EQ(bars.size(), 3u) << "a zero draws no bar";
    // Pixels: y down, so a bar's top is A.y and its bottom A.y + B.y, which is the plot's base.
    float base = 1000.0f - plot.y;
    for (const DrawCommand& bar : bars) {
        EXPECT_NEAR(bar.A.y + bar.B.y, base, 0.01f);
        EXPECT_GE(bar.A.x, plot.x);
        EXPECT_LE(bar.A.x + bar.B.x, plot.x + plot.width);
    }
    EXPECT_LT(bars[0].A.x, bars[1].A.x);
    EXPECT_LT(bars[1].A.x, bars[2].A.x);
    EXPECT_NEAR(bars[1].B.y, plot.height, 0.01f) << "40 is the axis' top";
    // Four steps of 10 reach 40 exactly, so 10 takes a quarter of the height and 20 takes half.
    EXPECT_NEAR(bars[0].B.y, plot.height / 4.0f, 0.01f);
    EXPECT_NEAR(bars[2].B.y, plot.height / 2.0f, 0.01f);
    EXPECT_EQ(Commands(DrawKind::Line, style.Axis).size(), 2u);
    EXPECT_EQ(Commands(DrawKind::Line, style.Grid).size(), 4u) << "a line across at each tick above zero";
    // The tick labels 0, 10, 20, 30, 40 come first, from the base up, and then the categories 1 to
    // 4, run together without gaps.
    EXPECT_EQ(LabelText(), "0102030401234");
}

TEST_F(ChartPainterTest, AllZeroOrNothingDrawsTheAxesAndNoBars) {
    for (const ChartData& data : {ChartData{{BigNumber(0), BigNumber(0)}, {"1", "2"}}, ChartData{}}) {
        // The list keeps its commands between drawings, so without this the second chart would be
        // counted along with the first.
        list.Clear();
        list.BeginScreen(1.0f, 1000.0f);
        ChartPainter::Draw(list, AREA, data, style);
        EXPECT_TRUE(Commands(DrawKind::RoundedRect, style.Plot).empty());
        EXPECT_EQ(Commands(DrawKind::Line, style.Axis).size(), 2u);
        // Only the two tick labels are compared, since the first chart goes on with its category
        // labels.
        EXPECT_EQ(LabelText().substr(0, 2), "01") << "the axis runs from 0 to 1";
    }
}

TEST_F(ChartPainterTest, HugeValuesKeepTheirProportionsAndTheirSuffixes) {
    ChartData data{{BigNumber::FromParts(1.0, 500), BigNumber::FromParts(3.0, 500)}, {}};
    ChartPainter::Draw(list, AREA, data, style);
    Rect plot = ChartPainter::PlotArea(AREA, style);
    std::vector<DrawCommand> bars = Commands(DrawKind::RoundedRect, style.Plot);
    ASSERT_EQ(bars.size(), 2u);
    // The axis ends at 3e500, so the second bar fills the plot and the first is a third of it.
    EXPECT_NEAR(bars[0].B.y * 3.0f, bars[1].B.y, 0.01f);
    EXPECT_NEAR(bars[1].B.y, plot.height, 0.01f);
    EXPECT_NE(LabelText().find("300.00QtSeCe"), std::string::npos) << LabelText();
}

TEST_F(ChartPainterTest, CrowdedCategoryLabelsAreThinnedAndTheFirstIsKept) {
    ChartData data;
    for (int run = 1; run <= 20; ++run) {
        data.Values.push_back(BigNumber(run));
        data.Labels.push_back(std::to_string(run));
    }
    // Only the width differs between the two drawings. The height stays, and with it the tick
    // labels, so the same prefix can be cut from both texts.
    ChartPainter::Draw(list, {AREA.x, AREA.y, 1600.0f, AREA.height}, data, style);
    std::string wide = LabelText();
    list.Clear();
    list.BeginScreen(1.0f, 1000.0f);
    ChartPainter::Draw(list, {AREA.x, AREA.y, 450.0f, AREA.height}, data, style);
    std::string narrow = LabelText();
    // Ticks 0 5 10 15 20 come first, then the categories.
    const std::string ticks = "05101520";
    ASSERT_EQ(wide.substr(0, ticks.size()), ticks);
    EXPECT_EQ(wide.substr(ticks.size()), "1234567891011121314151617181920") << "room for every label";
    // 300 units for twenty labels: every fifth.
    EXPECT_EQ(narrow.substr(ticks.size()), "161116");
}

TEST_F(ChartPainterTest, ALineJoinsOnePointPerValue) {
    // The fixture is built anew for each test, so this choice does not reach the others.
    style.Kind = ChartKind::Line;
    ChartData data{{BigNumber(5), BigNumber(20), BigNumber(10)}, {}};
    ChartPainter::Draw(list, AREA, data, style);
    Rect plot = ChartPainter::PlotArea(AREA, style);
    std::vector<DrawCommand> points = Commands(DrawKind::Circle, style.Plot);
    ASSERT_EQ(points.size(), 3u);
    // Three points need two joins, one fewer than there are values.
    EXPECT_EQ(Commands(DrawKind::Line, style.Plot).size(), 2u);
    float base = 1000.0f - plot.y;
    // A circle's A is its centre, so its height above the base is the value's share of the top: 20
    // fills the plot, 5 a quarter, 10 half.
    EXPECT_NEAR(base - points[1].A.y, plot.height, 0.01f);
    EXPECT_NEAR(base - points[0].A.y, plot.height / 4.0f, 0.01f);
    EXPECT_NEAR(base - points[2].A.y, plot.height / 2.0f, 0.01f);
}

}  // namespace
