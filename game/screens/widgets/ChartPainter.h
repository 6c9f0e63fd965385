#pragma once

#include "engine/math/BigNumber.h"
#include "engine/math/Rect.h"
#include "game/screens/widgets/ChartStyle.h"

#include <string>
#include <vector>

namespace ringfort {

class DrawList;

/// What a chart shows: one value per category, left to right, each with an optional label.
struct ChartData {
    std::vector<BigNumber> Values;
    /// The categories' labels under the plot; missing ones are left blank.
    std::vector<std::string> Labels;
};

/// Draws a bar or line chart with its axes and labels into a draw list, from the renderer's shapes
/// and text alone, so it serves a screen's widget and an off-screen picture alike.
class ChartPainter {
public:
    /// The plot inside area once the labels have their room (min corner, y up).
    static Rect PlotArea(Rect area, const ChartStyle& style);
    /// Draws data into area (min corner, y up, in the list's current units).
    static void Draw(DrawList& list, Rect area, const ChartData& data, const ChartStyle& style);

private:
    static void DrawValueAxis(DrawList& list, Rect area, Rect plot, const std::vector<std::string>& labels,
                              const ChartStyle& style);
    static void DrawCategoryLabels(DrawList& list, Rect plot, const ChartData& data, const ChartStyle& style);
    static void DrawBars(DrawList& list, Rect plot, const std::vector<float>& heights, const ChartStyle& style);
    static void DrawLine(DrawList& list, Rect plot, const std::vector<float>& heights, const ChartStyle& style);
};

}  // namespace ringfort
