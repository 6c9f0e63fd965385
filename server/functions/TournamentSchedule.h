#pragma once

#include <cstdint>

namespace backend {

/// When tournaments can be joined and when they end (all UTC).
/// Joining is open on Wednesday and Saturday from 00:00 to 23:30 (that minute included), as the
/// game offers it. Everyone who joins on a tournament day plays until the next tournament day
/// starts: Wednesday's round ends Saturday 00:00, Saturday's ends Wednesday 00:00.
class TournamentSchedule {
public:
    /// True while joining is open at the Unix time now.
    static bool IsJoinOpen(int64_t now);
    /// Finish time of the round that can be joined at now (the next tournament day's 00:00).
    static int64_t FinishTimeFor(int64_t now);
    /// Day of the week of a Unix time, 0 = Sunday ... 6 = Saturday.
    static int DayOfWeek(int64_t now);
};

}  // namespace backend
