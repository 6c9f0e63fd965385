/*
 * Answers with the days still open, read fresh, followed by finished days from the cache, which is
 * filled first where it has gaps. One mutex is held throughout, including the database reads, so
 * concurrent callers wait instead of fetching the same days twice.
 */
#include "server/console/EventDayCache.h"

#include <algorithm>

namespace backend {
namespace {

constexpr int64_t DAY = 86400;

}  // namespace

EventDayCache::EventDayCache(Fetch fetch) : _fetch(std::move(fetch)) {}

bool EventDayCache::FillOver(int64_t firstDay, int64_t lastOverDay) {
    // The range starts out empty (from above to) and stays so when nothing is missing.
    int64_t from = lastOverDay + 1;
    int64_t to = firstDay - 1;
    for (int64_t day = firstDay; day <= lastOverDay; ++day) {
        if (_over.count(day)) continue;
        from = std::min(from, day);
        to = std::max(to, day);
    }
    if (from > to) return true;
    auto read = _fetch(from * DAY, (to + 1) * DAY);
    if (!read.Ok()) return false;
    // Days without events are absent from the result, so each is first marked as read; otherwise
    // it would be fetched again every time.
    for (int64_t day = from; day <= to; ++day) _over[day] = std::nullopt;
    for (auto& day : read.Value) _over[day.Day] = std::move(day);
    return true;
}

void EventDayCache::Forget(int64_t today) {
    while (!_over.empty() && _over.begin()->first < today - KEPT_DAYS) _over.erase(_over.begin());
}

std::optional<std::vector<EventDay>> EventDayCache::Days(int64_t firstDay, int64_t now) {
    std::lock_guard<std::mutex> lock(_mutex);
    int64_t today = now / DAY;
    // At 200 seconds past midnight of day 100 this is still 99, so both days are read fresh.
    int64_t firstOpenDay = (now - GRACE_SECONDS) / DAY;
    if (!FillOver(firstDay, firstOpenDay - 1)) return std::nullopt;
    auto open = _fetch(std::max(firstDay, firstOpenDay) * DAY, (today + 1) * DAY);
    if (!open.Ok()) return std::nullopt;
    std::vector<EventDay> days = std::move(open.Value);
    for (auto it = _over.rbegin(); it != _over.rend(); ++it) {
        if (it->first < firstDay || it->first >= firstOpenDay) continue;
        if (it->second) days.push_back(*it->second);
    }
    Forget(today);
    return days;
}

}  // namespace backend
