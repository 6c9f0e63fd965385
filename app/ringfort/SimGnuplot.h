#pragma once

#include "app/ringfort/SimChart.h"

#include <string>

namespace ringfort {

/// Draws a chart to a PNG with gnuplot (the pngcairo terminal), run as a separate program.
class SimGnuplot {
public:
    /// Whether a gnuplot program is on the PATH.
    static bool IsInstalled();
    /// Draws the chart to pngPath; false with a message when gnuplot fails.
    static bool Draw(const SimChart& chart, const std::string& pngPath, std::string& error);
    /// The gnuplot script that draws the chart from the data file at dataPath into pngPath.
    static std::string Script(const SimChart& chart, const std::string& dataPath, const std::string& pngPath);

private:
    static std::string Data(const SimChart& chart);
};

}  // namespace ringfort
