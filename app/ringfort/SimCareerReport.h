#pragma once

#include "app/ringfort/SimCareerResult.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace ringfort {

struct SimOptions;

/// The lines and the JSON report of careers.
class SimCareerReport {
public:
    /// The report: the options that shaped the careers, then each career's summary and runs.
    static nlohmann::ordered_json ToJson(const std::vector<SimCareerResult>& careers, const SimOptions& options);
    /// Writes the report to path; false with a message on stderr when it cannot.
    static bool Write(const std::vector<SimCareerResult>& careers, const SimOptions& options, const std::string& path);
    /// The careers of a report written by Write, as far as the plots need them (policy, seed and
    /// per run the wave, tier, best wave, crowns, gems and minutes); false with a message when the
    /// report is not one.
    static bool Read(const std::string& path, std::vector<SimCareerResult>& careers, std::string& error);
    /// Prints the line of a career's latest run.
    static void PrintRun(const SimCareerResult& career, int runsPerCareer);
    /// Prints a career's summary line.
    static void PrintSummary(const SimCareerResult& career);
};

}  // namespace ringfort
