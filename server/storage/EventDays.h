#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/storage/OperatorRecords.h"

namespace backend {

/// Gathers rows of (day, name, count, day total), latest day first, into one entry per day.
class EventDays {
public:
    static void Add(std::vector<EventDay>& days, int64_t day, std::string name, long long count, long long total);
};

}  // namespace backend
