/*
 * Takes the core count from the affinity mask, or from the hardware when that call fails; zero
 * becomes one.
 */
#include "server/core/Cores.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace backend {

int UsableCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return std::max(1, CPU_COUNT(&allowed));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace backend
