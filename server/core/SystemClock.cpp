/*
 * Adds the fixed offset to the system time, so NowSeconds() is shifted as well.
 */
#include "server/core/SystemClock.h"

#include <chrono>

namespace backend {

int64_t SystemClock::NowMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + _offsetMillis;
}

}  // namespace backend
