#pragma once

#include "engine/platform/ApplicationOptions.h"
#include "services/HouseAdFaults.h"

#include <optional>
#include <string>
#include <vector>

namespace ringfort {

/// The game's command line: the window and run options of the platform plus the game's own.
struct ProgramOptions {
    ApplicationOptions App;
    std::string DataDir;  // empty: the default data folder
    std::optional<unsigned> Seed;
    std::string Backend = "embedded";  // embedded, offline, or the URL of a running backend
    std::string CreativeFile;          // a recording set-up for creative mode; empty: none
    HouseAdFaults AdFaults;            // faults the house videos play on purpose
    int ClockOffsetSeconds = 0;        // added to the device clock and the embedded backend's
    bool ShowHelp = false;
    bool Developer = false;  // the keys that hand out crowns, gems, cash and waves act

    /// Parses the arguments after the program name; on a bad argument returns nullopt and
    /// fills error with a message naming it.
    static std::optional<ProgramOptions> Parse(const std::vector<std::string>& args, std::string& error);

    /// The usage text printed by --help.
    static const char* Usage();
};

}  // namespace ringfort
