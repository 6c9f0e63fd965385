#pragma once

#include "engine/math/Color.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

/// How a chart shows its values: a bar each, or points joined by a line.
enum class ChartKind { Bars, Line };

/// The look of a chart. Sizes are in the units of the space it is drawn in (the reference canvas
/// for screens); the defaults read on the game's panels at 540x960 and up.
struct ChartStyle {
    ChartKind Kind = ChartKind::Bars;
    /// The bars or the line and its points.
    Color Plot = UiPalette::Accent;
    /// The two axis lines.
    Color Axis = UiPalette::TextMuted;
    /// The lines across at each tick.
    Color Grid = UiPalette::PanelLight;
    /// Tick and category labels.
    Color Label = UiPalette::TextMuted;
    float LabelSize = 28.0f;
    /// Room left of the plot for the tick labels.
    float TickLabelWidth = 150.0f;
    /// Room under the plot for the category labels.
    float CategoryLabelHeight = 44.0f;
    /// Steps the value axis aims for above zero.
    int Steps = 4;
    /// Share of each category's width a bar fills.
    float BarFill = 0.7f;
    float LineThickness = 5.0f;
    float AxisThickness = 3.0f;
};

}  // namespace ringfort
