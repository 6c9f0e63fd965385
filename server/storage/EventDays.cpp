/*
 * Opens a new entry whenever the day differs from the last one, so rows of one day must arrive
 * together.
 */
#include "server/storage/EventDays.h"

namespace backend {

void EventDays::Add(std::vector<EventDay>& days, int64_t day, std::string name, long long count, long long total) {
    if (days.empty() || days.back().Day != day) days.push_back({day, total, {}});
    days.back().TopNames.emplace_back(std::move(name), count);
}

}  // namespace backend
