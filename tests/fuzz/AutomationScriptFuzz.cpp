// An automation script as the game reads it before running it.
#include "tests/fuzz/FuzzInput.h"

#include "engine/platform/AutomationScript.h"

using namespace ringfort;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AutomationScript script;
    std::string error;
    if (!AutomationScript::Parse(std::string(fuzz::Text(data, size)), script, error) && error.empty())
        fuzz::Broken("a refused script says why");
    return 0;
}
