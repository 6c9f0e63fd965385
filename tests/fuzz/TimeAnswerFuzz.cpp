// An answer of the time service, read into a date and then into Unix seconds.
#include "tests/fuzz/FuzzInput.h"

#include "game/rules/online/DateTimeResponseDTO.h"

using namespace ringfort;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto answer = DateTimeResponseDTO::FromJson(fuzz::Text(data, size));
    if (answer) (void)answer->ToUnixSeconds();
    return 0;
}
