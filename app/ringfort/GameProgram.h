#pragma once

#include "app/ringfort/ProgramOptions.h"

#include <filesystem>

namespace ringfort {

/// Wires the game together and runs it: the data folder, the game data, the preference store,
/// the engine with the three scenes, and the window (or the headless loop).
class GameProgram {
public:
    /// Runs the game to the end; returns the process exit code.
    static int Run(const ProgramOptions& options);
    /// Where the game data records are read from: RINGFORT_GAME_DATA, else the source tree's data/.
    static std::filesystem::path GameDataFolder();
};

}  // namespace ringfort
