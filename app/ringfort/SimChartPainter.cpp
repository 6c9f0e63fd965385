/*
 * Draws a SimChart into a PNG with the engine's offscreen renderer. Draw first derives the y axis
 * from the values, then has the frame, marks, lines and legend added to one draw list, renders it
 * and saves the picture. The drawing steps share the plot rectangle, and those that place values
 * use the same Axis, so grid and points line up. Values pass through Axis::ToUnits before they are
 * placed, which lets one formula serve both linear and logarithmic charts.
 */
#include "app/ringfort/SimChartPainter.h"

#include "engine/math/BigNumber.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "game/rules/economy/Methods.h"

#include <array>
#include <cmath>
#include <limits>

namespace ringfort {

namespace {

constexpr Color BACKGROUND = Color::FromHex(0x14181f);
constexpr Color PLOT_AREA = Color::FromHex(0x1c222c);
constexpr Color GRID = Color::FromHex(0x323b4a);
constexpr Color INK = Color::FromHex(0xdde3ec);
// Lines, marks and legend pick a colour by the line's index modulo six, so they match for one
// career; the seventh line has the colour of the first.
constexpr std::array<Color, 6> LINE_COLOURS = {Color::FromHex(0x4fc3f7), Color::FromHex(0xffb74d),
                                               Color::FromHex(0x81c784), Color::FromHex(0xe57373),
                                               Color::FromHex(0xba68c8), Color::FromHex(0xfff176)};
// The margins around the plot, in pixels, which hold the title, the axis labels and the tick
// numbers.
constexpr float LEFT = 110.0f, RIGHT = 30.0f, TOP = 60.0f, BOTTOM = 70.0f;
constexpr int Y_TICKS = 5;

TextStyle Style(float size, TextAlignH h, TextAlignV v) {
    TextStyle style;
    style.Size = size;
    style.Colour = INK;
    style.AlignH = h;
    style.AlignV = v;
    style.Wrap = false;
    return style;
}

// 1, 2 or 5 times a power of ten, so that the range takes about Y_TICKS steps.
double NiceStep(double range) {
    // The range must be above zero for the logarithm. For a range of 100, raw is 20 and power 10;
    // 1 * 10 is too small, 2 * 10 fits, and the step is 20. For 300, raw is 60, even 5 * 10 is too
    // small, and the step becomes 100.
    double raw = range / Y_TICKS;
    double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= raw) return factor * power;
    return 10.0 * power;
}

}  // namespace

double SimChartPainter::Axis::ToUnits(double value) const { return Log ? std::log10(value) : value; }

std::string SimChartPainter::Axis::Label(double units) const {
    // Axis units are turned back into the value first: 3 on a logarithmic axis is labelled as
    // 1000. A linear step below 1 asks for 2 instead of 0, since neighbouring ticks such as 0.2
    // and 0.4 differ only after the point.
    return Methods::Notate(BigNumber(Log ? std::pow(10.0, units) : units), Log || Step >= 1.0 ? 0 : 2);
}

SimChartPainter::Axis SimChartPainter::YAxis(const SimChart& chart) {
    Axis axis;
    axis.Log = chart.LogY;
    // Starting from an inverted infinite range, the first usable value sets both ends. Values
    // without a place on the axis are skipped: infinities, NaN and, on a logarithmic axis, zero
    // and below.
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (const SimChart::Series& line : chart.Lines)
        for (double value : line.Values) {
            if (!std::isfinite(value) || (axis.Log && value <= 0.0)) continue;
            low = std::min(low, axis.ToUnits(value));
            high = std::max(high, axis.ToUnits(value));
        }
    // Still inverted means that no value was usable; the chart then gets an empty axis from 0 to
    // 1.
    if (!(low <= high)) low = 0.0, high = 1.0;
    if (axis.Log) {
        // A logarithmic axis spans whole powers of ten, at least one. Values from 50 to 30000 have
        // logarithms of about 1.7 to 4.5, so the axis runs from 1 to 5, that is from 10 to 100000,
        // in steps of 1.
        axis.Low = std::floor(low);
        axis.High = std::max(axis.Low + 1.0, std::ceil(high));
        axis.Step = std::max(1.0, std::ceil((axis.High - axis.Low) / Y_TICKS));
        return axis;
    }
    low = std::min(low, 0.0);  // counts and waves read best from zero
    // Equal ends, as when every value is 0, would give NiceStep a range of zero and later divide
    // by zero.
    if (high <= low) high = low + 1.0;
    axis.Step = NiceStep(high - low);
    // Both ends are rounded outwards to multiples of the step, so the ticks fall on round numbers.
    // With a highest value of 100 the step is 20 and the axis first ends at 100; the check below
    // then raises it to 120.
    axis.Low = std::floor(low / axis.Step) * axis.Step;
    axis.High = std::ceil(high / axis.Step) * axis.Step;
    // Room above the highest value, so the top line is not drawn on the plot's edge.
    if (axis.High - high < 0.05 * (axis.High - axis.Low)) axis.High += axis.Step;
    return axis;
}

void SimChartPainter::DrawFrame(DrawList& list, const SimChart& chart, Rect plot, const Axis& y) {
    list.RoundedRect(plot, 0.0f, PLOT_AREA);
    list.Text(chart.Title, {0, HEIGHT - TOP + 10, WIDTH, TOP - 20}, Style(26, TextAlignH::Center, TextAlignV::Middle));
    list.Text("run", {plot.x, 5, plot.width, 30}, Style(18, TextAlignH::Center, TextAlignV::Middle));
    list.Text(chart.YLabel, {5, plot.y + plot.height + 5, LEFT + 200, 24},
              Style(18, TextAlignH::Left, TextAlignV::Bottom));
    // The hundredth of a step added to the limit keeps the top grid line when repeated addition
    // lands slightly above High.
    for (double units = y.Low; units <= y.High + y.Step * 0.01; units += y.Step) {
        float py = plot.y + static_cast<float>((units - y.Low) / (y.High - y.Low)) * plot.height;
        list.Line({plot.x, py}, {plot.x + plot.width, py}, 1.0f, GRID);
        list.Text(y.Label(units), {0, py - 12, LEFT - 12, 24}, Style(16, TextAlignH::Right, TextAlignV::Middle));
    }
    // Counting at least two runs keeps runs - 1 from being zero below. DrawLines and DrawMarks use
    // the same minimum, so their points stand above the right ticks.
    const std::size_t runs = std::max<std::size_t>(chart.RunCount(), 2);
    const double runStep = NiceStep(static_cast<double>(runs - 1));
    // Run 1, then round run numbers (10, 20, ... rather than 11, 21, ...).
    const double tickStep = std::max(1.0, runStep);
    // For 100 runs the step is 20 and the ticks are 1, 20, 40, 60, 80 and 100. With a step of 1
    // the first tick moves on by plain addition, as jumping to tickStep would stay at run 1
    // forever.
    for (double run = 1.0; run <= static_cast<double>(runs) + 0.01;
         run = run == 1.0 && tickStep > 1.0 ? tickStep : run + tickStep) {
        float px = plot.x + static_cast<float>((run - 1.0) / static_cast<double>(runs - 1)) * plot.width;
        list.Line({px, plot.y}, {px, plot.y - 6}, 1.0f, INK);
        list.Text(std::to_string(static_cast<int>(run)), {px - 40, plot.y - 32, 80, 24},
                  Style(16, TextAlignH::Center, TextAlignV::Middle));
    }
}

void SimChartPainter::DrawLines(DrawList& list, const SimChart& chart, Rect plot, const Axis& y) {
    const std::size_t runs = std::max<std::size_t>(chart.RunCount(), 2);
    list.PushClip(plot);
    for (std::size_t i = 0; i < chart.Lines.size(); ++i) {
        const Color colour = LINE_COLOURS[i % LINE_COLOURS.size()];
        bool havePrevious = false;
        Vec2 previous;
        const std::vector<double>& values = chart.Lines[i].Values;
        for (std::size_t run = 0; run < values.size(); ++run) {
            // The same test as in YAxis: a value left out of the range has no place on the axis.
            // It breaks the line, so the points on either side of the gap are not joined.
            bool shown = std::isfinite(values[run]) && !(y.Log && values[run] <= 0.0);
            if (!shown) {
                havePrevious = false;
                continue;
            }
            Vec2 point{plot.x + static_cast<float>(run) / static_cast<float>(runs - 1) * plot.width,
                       plot.y + static_cast<float>((y.ToUnits(values[run]) - y.Low) / (y.High - y.Low)) * plot.height};
            if (havePrevious) list.Line(previous, point, 2.5f, colour, true);
            list.Circle(point, 3.0f, colour);
            previous = point;
            havePrevious = true;
        }
    }
    list.PopClip();
}

void SimChartPainter::DrawMarks(DrawList& list, const SimChart& chart, Rect plot) {
    const std::size_t runs = std::max<std::size_t>(chart.RunCount(), 2);
    for (std::size_t i = 0; i < chart.Lines.size(); ++i) {
        const Color colour = LINE_COLOURS[i % LINE_COLOURS.size()];
        for (const SimChart::Mark& mark : chart.Lines[i].Marks) {
            // Mark.Run counts from 0 like the index into Values, so a mark stands at the same x as
            // the point of its run.
            float px = plot.x + static_cast<float>(mark.Run) / static_cast<float>(runs - 1) * plot.width;
            list.Line({px, plot.y}, {px, plot.y + plot.height}, 1.5f, colour);
            // Labels of different careers step down, so marks at nearby runs stay readable.
            TextStyle style = Style(15, TextAlignH::Left, TextAlignV::Middle);
            style.Colour = colour;
            list.Text(mark.Label, {px + 4, plot.y + 12 + 20 * static_cast<float>(i), 120, 20}, style);
        }
    }
}

void SimChartPainter::DrawLegend(DrawList& list, const SimChart& chart, Rect plot) {
    float top = plot.y + plot.height - 16;
    // Each entry sits 26 pixels below the one before, as y grows upwards.
    for (std::size_t i = 0; i < chart.Lines.size(); ++i, top -= 26) {
        const Color colour = LINE_COLOURS[i % LINE_COLOURS.size()];
        list.Line({plot.x + 16, top - 12}, {plot.x + 46, top - 12}, 4.0f, colour);
        list.Text(chart.Lines[i].Label, {plot.x + 56, top - 24, 400, 24},
                  Style(17, TextAlignH::Left, TextAlignV::Middle));
    }
}

bool SimChartPainter::Draw(const SimChart& chart, const std::string& pngPath, std::string& error) {
    auto renderer = Renderer::Offscreen(WIDTH, HEIGHT);
    if (!renderer) {
        error = "cannot make an offscreen renderer";
        return false;
    }
    DrawList list;
    list.SetBackground(BACKGROUND);
    list.BeginScreen(1.0f, static_cast<float>(HEIGHT));  // one unit a pixel, y up from the bottom
    // With these margins the plot starts at (110, 70) and measures 1060 by 570 pixels; run 1 lies
    // at x = 110 and the last run at x = 1170.
    const Rect plot{LEFT, BOTTOM, WIDTH - LEFT - RIGHT, HEIGHT - TOP - BOTTOM};
    const Axis y = YAxis(chart);
    DrawFrame(list, chart, plot, y);
    DrawMarks(list, chart, plot);
    DrawLines(list, chart, plot, y);
    DrawLegend(list, chart, plot);
    renderer->Render(list);
    if (!renderer->SavePng(pngPath)) {
        error = "cannot save " + pngPath;
        return false;
    }
    return true;
}

}  // namespace ringfort
