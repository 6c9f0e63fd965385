#pragma once

#include "app/ringfort/SimCareerResult.h"
#include "app/ringfort/SimChart.h"
#include "app/ringfort/SimOptions.h"

#include <string>
#include <vector>

namespace ringfort {

/// The PNG plots of careers, a line per career: the wave each run reached (best-wave.png), the
/// crowns each run earned (crowns.png, on a logarithmic axis) and each run's minutes of battle
/// (minutes.png).
class SimCareerPlots {
public:
    static constexpr const char* WAVE_FILE = "best-wave.png";
    static constexpr const char* CROWNS_FILE = "crowns.png";
    static constexpr const char* MINUTES_FILE = "minutes.png";

    /// The three charts, in the order of the files above.
    static std::vector<SimChart> Charts(const std::vector<SimCareerResult>& careers);
    /// Writes the plots into folder (made when missing) with the plotter (Auto: gnuplot when it
    /// is installed); false with a message when one cannot be written.
    static bool Write(const std::vector<SimCareerResult>& careers, const std::string& folder, SimPlotter plotter,
                      std::string& error);
};

}  // namespace ringfort
