/*
 * Draws a bar or line chart with a value axis, grid and category labels into a DrawList. Draw
 * reserves room for the labels with PlotArea, gets a round scale from ChartAxis and turns the
 * values into heights within the plot, which DrawBars or DrawLine then paint. The same axis
 * supplies tick labels and heights, so both follow one scale. Y grows upwards here: plot.y is the
 * baseline. No state is kept between calls.
 */
#include "game/screens/widgets/ChartPainter.h"

#include "engine/render/DrawList.h"
#include "engine/render/TextStyle.h"
#include "game/screens/widgets/ChartAxis.h"

#include <algorithm>
#include <cmath>

namespace ringfort {

namespace {

// Gap between a label and the axis it belongs to.
constexpr float LABEL_GAP = 12.0f;
// A category label needs about this many label heights of width to stay clear of the next.
constexpr float CATEGORY_LABEL_WIDTHS = 2.4f;

TextStyle LabelStyle(const ChartStyle& style, TextAlignH align) {
    TextStyle text;
    text.Size = style.LabelSize;
    text.Colour = style.Label;
    text.AlignH = align;
    text.AlignV = TextAlignV::Middle;
    text.Wrap = false;
    return text;
}

// Each value gets an equal slot. A count of 0 is treated as 1, so an empty chart does not divide
// by zero.
float CategoryWidth(Rect plot, std::size_t count) {
    return plot.width / static_cast<float>(std::max<std::size_t>(count, 1));
}

// The half step puts the point mid-slot: in a plot at x 100, 500 wide with 5 values, the centres
// are 150, 250 and so on up to 550.
float CategoryCentre(Rect plot, std::size_t count, std::size_t index) {
    return plot.x + CategoryWidth(plot, count) * (static_cast<float>(index) + 0.5f);
}

}  // namespace

Rect ChartPainter::PlotArea(Rect area, const ChartStyle& style) {
    // Half a label above the top tick, so the top label is not cut at the area's edge.
    float top = style.LabelSize * 0.5f;
    // An area too small for its labels gives a plot of size 0, not a negative one. With an area of
    // 600 by 400 at the origin, tick labels 100 wide, category labels 40 high and a label size of
    // 20, the plot is 500 by 350 at (100, 40).
    float width = std::max(0.0f, area.width - style.TickLabelWidth);
    float height = std::max(0.0f, area.height - style.CategoryLabelHeight - top);
    return {area.x + style.TickLabelWidth, area.y + style.CategoryLabelHeight, width, height};
}

void ChartPainter::Draw(DrawList& list, Rect area, const ChartData& data, const ChartStyle& style) {
    Rect plot = PlotArea(area, style);
    ChartAxis axis = ChartAxis::For(data.Values, style.Steps);
    // Drawn first so that the grid lies under the data; the two axis lines come last and cover the
    // feet of the bars.
    DrawValueAxis(list, area, plot, axis.TickLabels(), style);
    std::vector<float> heights;
    for (const BigNumber& value : data.Values) heights.push_back(axis.Fraction(value) * plot.height);
    if (style.Kind == ChartKind::Bars)
        DrawBars(list, plot, heights, style);
    else
        DrawLine(list, plot, heights, style);
    DrawCategoryLabels(list, plot, data, style);
    list.Line({plot.x, plot.y}, {plot.x, plot.y + plot.height}, style.AxisThickness, style.Axis);
    list.Line({plot.x, plot.y}, {plot.x + plot.width, plot.y}, style.AxisThickness, style.Axis);
}

void ChartPainter::DrawValueAxis(DrawList& list, Rect area, Rect plot, const std::vector<std::string>& labels,
                                 const ChartStyle& style) {
    // With one label the spacing would divide by zero, and with none the unsigned size would wrap
    // around.
    if (labels.size() < 2) return;
    TextStyle text = LabelStyle(style, TextAlignH::Right);
    // Five labels on a plot 350 high stand 87.5 apart, the first on the baseline and the last at
    // the top.
    float spacing = plot.height / static_cast<float>(labels.size() - 1);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        float y = plot.y + spacing * static_cast<float>(i);
        // The lowest tick gets no grid line, as Draw puts the category axis there.
        if (i > 0) list.Line({plot.x, y}, {plot.x + plot.width, y}, 2.0f, style.Grid);
        Rect box{area.x, y - style.LabelSize, style.TickLabelWidth - LABEL_GAP, style.LabelSize * 2.0f};
        list.Text(labels[i], box, text);
    }
}

void ChartPainter::DrawCategoryLabels(DrawList& list, Rect plot, const ChartData& data, const ChartStyle& style) {
    std::size_t count = data.Values.size();
    if (count == 0 || data.Labels.empty()) return;
    float width = CategoryWidth(plot, count);
    // Crowded labels are thinned to every n-th, always keeping the first.
    auto stride = static_cast<std::size_t>(std::ceil(style.LabelSize * CATEGORY_LABEL_WIDTHS / std::max(width, 1.0f)));
    // A stride of 0, as a label size of 0 would give, would keep the loop below from advancing.
    stride = std::max<std::size_t>(stride, 1);
    TextStyle text = LabelStyle(style, TextAlignH::Center);
    float boxWidth = width * static_cast<float>(stride);
    // Labels are matched to values by index; surplus labels are ignored and values without one
    // stay unlabelled.
    for (std::size_t i = 0; i < count && i < data.Labels.size(); i += stride) {
        float centre = CategoryCentre(plot, count, i);
        Rect box{centre - boxWidth * 0.5f, plot.y - style.CategoryLabelHeight, boxWidth,
                 style.CategoryLabelHeight - 4.0f};
        list.Text(data.Labels[i], box, text);
    }
}

void ChartPainter::DrawBars(DrawList& list, Rect plot, const std::vector<float>& heights, const ChartStyle& style) {
    float width = CategoryWidth(plot, heights.size()) * std::clamp(style.BarFill, 0.05f, 1.0f);
    float radius = std::min(6.0f, width * 0.5f);
    for (std::size_t i = 0; i < heights.size(); ++i) {
        // Values at or below zero have height 0 and leave their slot empty.
        if (heights[i] <= 0.0f) continue;
        float left = CategoryCentre(plot, heights.size(), i) - width * 0.5f;
        // The radius is also held to half the height, so a bar 4 high gets corners of 2 instead of
        // 6.
        list.RoundedRect({left, plot.y, width, heights[i]}, std::min(radius, heights[i] * 0.5f), style.Plot);
    }
}

// Unlike a bar, a zero value is still drawn, as a point on the baseline. A single value gives just
// a dot, since a segment needs the point before it.
void ChartPainter::DrawLine(DrawList& list, Rect plot, const std::vector<float>& heights, const ChartStyle& style) {
    for (std::size_t i = 0; i < heights.size(); ++i) {
        Vec2 point{CategoryCentre(plot, heights.size(), i), plot.y + heights[i]};
        if (i > 0) {
            Vec2 previous{CategoryCentre(plot, heights.size(), i - 1), plot.y + heights[i - 1]};
            list.Line(previous, point, style.LineThickness, style.Plot, true);
        }
        list.Circle(point, style.LineThickness * 1.4f, style.Plot);
    }
}

}  // namespace ringfort
