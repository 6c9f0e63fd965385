/*
 * Draws three charts from finished careers, with one line per career and one point per run. Charts
 * builds them through ChartOf, which differs between charts only in its labels, scale and the
 * function that picks a number from a run. Write then sends each chart to gnuplot or the built-in
 * painter.
 */
#include "app/ringfort/SimCareerPlots.h"

#include "app/ringfort/SimChartPainter.h"
#include "app/ringfort/SimGnuplot.h"

#include <filesystem>
#include <functional>

namespace ringfort {

namespace {

SimChart ChartOf(const std::vector<SimCareerResult>& careers, std::string title, std::string yLabel, bool logY,
                 const std::function<double(const SimCareerRun&)>& value) {
    SimChart chart{std::move(title), std::move(yLabel), logY, {}};
    for (const SimCareerResult& career : careers) {
        SimChart::Series line{career.Policy + " seed " + std::to_string(career.Seed), {}, {}};
        // The index r is both the position of a value and of its mark. Tiers 1, 1, 2 give a single
        // mark "tier 2" at index 2, and the first run never has one.
        for (std::size_t r = 0; r < career.Runs.size(); ++r) {
            const SimCareerRun& run = career.Runs[r];
            line.Values.push_back(value(run));
            // A new tier starts the waves over against stronger enemies: the drop is not a stall.
            if (r > 0 && run.Battle.Tier != career.Runs[r - 1].Battle.Tier)
                line.Marks.push_back({r, "tier " + std::to_string(run.Battle.Tier)});
        }
        chart.Lines.push_back(std::move(line));
    }
    return chart;
}

}  // namespace

// The order here must match the file names in Write, which pairs them by index.
std::vector<SimChart> SimCareerPlots::Charts(const std::vector<SimCareerResult>& careers) {
    return {
        ChartOf(careers, "Wave reached per run", "wave", false,
                [](const SimCareerRun& run) { return static_cast<double>(run.Battle.WaveReached); }),
        ChartOf(careers, "Crowns earned per run", "crowns", true,
                [](const SimCareerRun& run) { return run.Battle.CrownsEarned; }),
        ChartOf(careers, "Minutes of battle per run", "minutes", false,
                [](const SimCareerRun& run) { return run.BattleMinutes; }),
    };
}

bool SimCareerPlots::Write(const std::vector<SimCareerResult>& careers, const std::string& folder, SimPlotter plotter,
                           std::string& error) {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    // The error code is set only on failure; a folder that already exists is fine.
    if (made) {
        error = "cannot make " + folder + ": " + made.message();
        return false;
    }
    // Auto looks for an installed gnuplot, while an explicit Gnuplot choice skips that check.
    const bool gnuplot = plotter == SimPlotter::Gnuplot || (plotter == SimPlotter::Auto && SimGnuplot::IsInstalled());
    const std::vector<SimChart> charts = Charts(careers);
    // Needs one name for every chart, or the loop would read past the end.
    const char* files[] = {WAVE_FILE, CROWNS_FILE, MINUTES_FILE};
    for (std::size_t i = 0; i < charts.size(); ++i) {
        std::string path = (std::filesystem::path(folder) / files[i]).string();
        bool ok = gnuplot ? SimGnuplot::Draw(charts[i], path, error) : SimChartPainter::Draw(charts[i], path, error);
        // Stops at the first failure, leaving charts already drawn in the folder.
        if (!ok) return false;
    }
    return true;
}

}  // namespace ringfort
