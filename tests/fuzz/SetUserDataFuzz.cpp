// Cloud profile bytes applied with SetUserData, and the property that the bytes the controller
// then hands out apply to a fresh controller and come out the same.
#include "tests/fuzz/FuzzInput.h"

#include "game/systems/profile/UserController.h"

using namespace ringfort;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    UserController controller;
    if (!controller.SetUserData(fuzz::Text(data, size))) return 0;
    std::string bytes = controller.GetUserByteArray();
    UserController fresh;
    if (!fresh.SetUserData(bytes)) fuzz::Broken("handed-out bytes apply");
    if (fresh.GetUserByteArray() != bytes) fuzz::Broken("handed-out bytes come out the same");
    return 0;
}
