#include "app/ringfort/GameProgram.h"
#include "app/ringfort/ProgramOptions.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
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
