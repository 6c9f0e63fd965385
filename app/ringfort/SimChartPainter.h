#pragma once

#include "app/ringfort/SimChart.h"
#include "engine/math/Rect.h"

#include <string>

namespace ringfort {

class DrawList;

/// Draws a chart with the game's own renderer (offscreen, in software) and saves it as a PNG,
/// for machines without gnuplot.
class SimChartPainter {
public:
    static constexpr int WIDTH = 1200;
    static constexpr int HEIGHT = 700;

    /// Draws the chart to pngPath; false with a message when it cannot.
    static bool Draw(const SimChart& chart, const std::string& pngPath, std::string& error);

private:
    // The value range shown on the y axis, in axis units (log10 of the values on a log axis).
    struct Axis {
        double Low = 0.0, High = 1.0, Step = 0.2;
        bool Log = false;
        double ToUnits(double value) const;
        std::string Label(double units) const;
    };

    static Axis YAxis(const SimChart& chart);
    static void DrawFrame(DrawList& list, const SimChart& chart, Rect plot, const Axis& y);
    static void DrawLines(DrawList& list, const SimChart& chart, Rect plot, const Axis& y);
    static void DrawMarks(DrawList& list, const SimChart& chart, Rect plot);
    static void DrawLegend(DrawList& list, const SimChart& chart, Rect plot);
};

}  // namespace ringfort
