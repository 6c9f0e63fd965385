#include "server/functions/TournamentSchedule.h"

namespace backend {
namespace {

constexpr int64_t DAY = 86400;
constexpr int WEDNESDAY = 3;
constexpr int SATURDAY = 6;
// The last minute of a tournament day in which joining is still offered: 23:30.
constexpr int64_t LAST_JOIN_SECOND = 23 * 3600 + 30 * 60 + 59;

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

bool IsTournamentDay(int day) { return day == WEDNESDAY || day == SATURDAY; }

}  // namespace

int TournamentSchedule::DayOfWeek(int64_t now) {
    // 1970-01-01 was a Thursday.
    int64_t days = FloorDiv(now, DAY);
    return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

bool TournamentSchedule::IsJoinOpen(int64_t now) {
    int64_t secondOfDay = now - FloorDiv(now, DAY) * DAY;
    return IsTournamentDay(DayOfWeek(now)) && secondOfDay <= LAST_JOIN_SECOND;
}

int64_t TournamentSchedule::FinishTimeFor(int64_t now) {
    int64_t midnight = FloorDiv(now, DAY) * DAY;
    for (int ahead = 1; ahead <= 7; ++ahead) {
        int64_t day = midnight + ahead * DAY;
        if (IsTournamentDay(DayOfWeek(day))) return day;
    }
    return midnight + 7 * DAY;  // unreachable: every week has a tournament day
}

}  // namespace backend
