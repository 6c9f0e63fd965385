/*
 * Chooses between two programs by the first argument: `sim` hands the rest to the headless
 * simulator, anything else goes to the game's own option parser. Both paths exit with 64 on
 * arguments that don't parse and 0 after help, otherwise with their runner's code.
 */
#include "app/ringfort/GameProgram.h"
#include "app/ringfort/ProgramOptions.h"
#include "app/ringfort/SimOptions.h"
#include "app/ringfort/SimPowerTable.h"
#include "app/ringfort/Simulator.h"
#include "game/rules/loading/GameDataLoader.h"
#include "game/rules/records/GameResources.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

int RunSimulator(const std::vector<std::string>& args) {
    std::string error;
    auto options = ringfort::SimOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "ringfort sim: %s\n%s", error.c_str(), ringfort::SimOptions::Usage().c_str());
        return 64;
    }
    if (options->ShowHelp) {
        std::fputs(ringfort::SimOptions::Usage().c_str(), stdout);
        return 0;
    }
    // Loaded only once the options are settled, so help and usage errors need no game data.
    // Simulator keeps a reference to this object, so it must outlive Run().
    ringfort::GameResources resources;
    if (!ringfort::GameDataLoader::Load(ringfort::GameProgram::GameDataFolder(), resources, error)) {
        std::fprintf(stderr, "ringfort sim: game data: %s\n", error.c_str());
        return 2;
    }
    // A power table path takes precedence: no Simulator is built then.
    if (!options->PowerTablePath.empty()) return ringfort::SimPowerTable(*options, resources).Run();
    return ringfort::Simulator(*options, resources).Run();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // `ringfort sim x` gives args {"sim", "x"} and passes on {"x"}. The empty check must come
    // first, as front() on an empty vector is undefined.
    if (!args.empty() && args.front() == "sim") return RunSimulator({args.begin() + 1, args.end()});
    std::string error;
    auto options = ringfort::ProgramOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "ringfort: %s\n%s", error.c_str(), ringfort::ProgramOptions::Usage());
        return 64;
    }
    if (options->ShowHelp) {
        std::fputs(ringfort::ProgramOptions::Usage(), stdout);
        return 0;
    }
    return ringfort::GameProgram::Run(*options);
}
