// The creative settings file applied to a controller; a refused file must change nothing.
#include "tests/fuzz/FuzzInput.h"

#include "game/systems/creative/CreativeController.h"
#include "game/systems/creative/CreativeSettingsFile.h"

using namespace ringfort;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CreativeController controller;
    std::string error;
    // An accepted file ends the run here, because the property concerns only files that Apply
    // turns down.
    if (CreativeSettingsFile::Apply(std::string(fuzz::Text(data, size)), "creative.json", controller, error)) return 0;
    // Both controllers start from the same default construction, so a difference found below was
    // made by Apply before it returned false.
    CreativeController untouched;
    if (controller.EnemyCount != untouched.EnemyCount || controller.ButtonCosts != untouched.ButtonCosts ||
        controller.CameraZoom != untouched.CameraZoom || controller.IsEnabled != untouched.IsEnabled)
        fuzz::Broken("a refused creative file changes nothing");
    return 0;
}
