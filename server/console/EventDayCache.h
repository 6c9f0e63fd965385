#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "server/storage/OperatorRecords.h"
#include "server/storage/StorageRecords.h"

namespace backend {

/// Events per day for the console. A day that is over no longer changes, so its counts are read
/// once and kept; only the days still open are read every time. Counting a month of events takes
/// a scan of every one of them, which the console would otherwise pay at every look.
class EventDayCache {
public:
    /// A day counts as over this long after its midnight, so events that other instances with a
    /// clock a little behind still file under it are not missed.
    static constexpr int64_t GRACE_SECONDS = 300;
    /// Days kept at most; older ones are forgotten.
    static constexpr int64_t KEPT_DAYS = 62;

    /// Reads the counts of the days received in [since, until).
    using Fetch = std::function<StoreResult<std::vector<EventDay>>(int64_t since, int64_t until)>;

    explicit EventDayCache(Fetch fetch);
    /// The days from firstDay (days since 1970-01-01) to the day of now, latest first; days with
    /// no events are left out. nullopt when the database could not be read.
    std::optional<std::vector<EventDay>> Days(int64_t firstDay, int64_t now);

private:
    bool FillOver(int64_t firstDay, int64_t lastOverDay);
    void Forget(int64_t today);

    Fetch _fetch;
    std::mutex _mutex;
    /// Days that are over, each with its counts or nullopt when it had no events.
    std::map<int64_t, std::optional<EventDay>> _over;
};

}  // namespace backend
