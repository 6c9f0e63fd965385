#pragma once

namespace backend {

/// Processors the calling thread may run on (its affinity mask, so `taskset` and container CPU
/// sets count), at least one. Pools sized from it follow the cores the server was given rather
/// than every core of the machine.
int UsableCores();

}  // namespace backend
