/*
 * Works out the tournament calendar, a tournament's status, and the prizes and promotion limits of
 * the leagues. Times are Unix seconds; DayOfWeek and SecondOfDay split them into a UTC weekday and
 * a time of day, on which the join window and the countdown text rest. A league number indexes the
 * prize tables, and GetPrizeElementIndexForRankIndex gives the column within a league's row. The
 * functions keep no state between calls, and only ResetTournament changes an object passed to it.
 */
#include "game/rules/online/TournamentRules.h"

#include "game/rules/profile/User.h"

#include <algorithm>

namespace ringfort {

namespace {

constexpr int SECONDS_PER_DAY = 24 * 60 * 60;
constexpr int WEDNESDAY = 3;
constexpr int SATURDAY = 6;

// One row per league, one column per prize row. In league 2, rank index 4 (fifth place) falls into
// prize row 3, which pays 150 gems here and 13600 potions in the table below.
constexpr std::array<std::array<int, TournamentRules::PRIZE_ROW_COUNT>, TournamentRules::LEAGUE_COUNT> GEM_PRIZES{{
    {100, 75, 60, 50, 40, 30, 20, 15, 10, 5},
    {200, 150, 100, 75, 60, 50, 40, 30, 20, 10},
    {300, 250, 200, 150, 100, 75, 50, 40, 30, 20},
    {400, 350, 300, 200, 150, 100, 75, 50, 40, 30},
    {600, 500, 425, 350, 300, 250, 200, 150, 100, 75},
}};

constexpr std::array<std::array<int, TournamentRules::PRIZE_ROW_COUNT>, TournamentRules::LEAGUE_COUNT> POTION_PRIZES{{
    {16000, 13600, 12000, 9600, 7200, 5600, 4000, 2400, 800, 0},
    {18000, 15600, 14000, 11600, 9200, 7600, 6000, 4400, 2800, 2000},
    {20000, 17600, 16000, 13600, 11200, 9600, 8000, 6400, 4800, 4000},
    {22000, 19600, 18000, 15600, 13200, 11600, 10000, 8400, 6800, 6000},
    {24000, 21600, 20000, 17600, 15200, 13600, 12000, 10400, 8800, 8000},
}};

// Guards the table lookups, since operator[] of std::array does not check its index.
bool IsLeague(int league) { return league >= 0 && league < TournamentRules::LEAGUE_COUNT; }

// The remainder takes the sign of the dividend in C++, so times before 1970 need the correction:
// -1 becomes 86399, the last second of the day before.
int SecondOfDay(int unixSeconds) {
    int second = unixSeconds % SECONDS_PER_DAY;
    return second < 0 ? second + SECONDS_PER_DAY : second;
}

}  // namespace

// Taking off the second of the day first makes the division exact, so it also rounds down for
// negative times: 0 gives day 0 and 4 (Thursday), -1 gives day -1 and 3 (Wednesday). The
// subtraction is done in 64 bits because it could overflow an int near the lowest value.
int TournamentRules::DayOfWeek(int unixSeconds) {
    // 1970-01-01 was a Thursday.
    long long days = (static_cast<long long>(unixSeconds) - SecondOfDay(unixSeconds)) / SECONDS_PER_DAY;
    return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

bool TournamentRules::IsTournamentDay(int unixSeconds) {
    int day = DayOfWeek(unixSeconds);
    return day == WEDNESDAY || day == SATURDAY;
}

bool TournamentRules::IsTournamentJoinable(int now) {
    // The limit is 84600 seconds, so 23:30:00 can still join and 23:30:01 cannot.
    return IsTournamentDay(now) && SecondOfDay(now) <= JOIN_CLOSES_AT_SECOND_OF_DAY;
}

int TournamentRules::GetTournamentStatus(int finishTime, int serverTime) {
    // Widened so that adding 14 days to the clock cannot overflow. A finish time exactly 14 days
    // ahead already counts as stale; this test must come before the fall-through to Running.
    if (static_cast<long long>(finishTime) >= static_cast<long long>(serverTime) + STALE_AHEAD_SECONDS) return Stale;
    if (serverTime >= finishTime) return Ended;
    return Running;
}

// -1 is the finish time ResetTournament stores. At now == finishTime the tournament is over, in
// step with Ended above.
bool TournamentRules::IsTournamentActive(int finishTime, int now) { return finishTime != -1 && now < finishTime; }

std::string TournamentRules::GetLeagueName(int league) {
    static const std::array<const char*, LEAGUE_COUNT> names{"Bronze League", "Silver League", "Gold League",
                                                             "Champion League", "Legend League"};
    return IsLeague(league) ? names[league] : "";
}

std::optional<int> TournamentRules::GetPromotionOrder(int league) {
    // The top league has no entry, so the bound below is one tighter than IsLeague. League 1 gives
    // 7: ranks 1 to 7 move up.
    static constexpr std::array<int, LEAGUE_COUNT - 1> orders{8, 7, 6, 6};
    if (league < 0 || league >= LEAGUE_COUNT - 1) return std::nullopt;
    return orders[league];
}

std::optional<std::array<int, TournamentRules::PRIZE_ROW_COUNT>> TournamentRules::GetGemPrizesForLeague(int league) {
    if (!IsLeague(league)) return std::nullopt;
    return GEM_PRIZES[league];
}

std::optional<std::array<int, TournamentRules::PRIZE_ROW_COUNT>> TournamentRules::GetPotionPrizesForLeague(int league) {
    if (!IsLeague(league)) return std::nullopt;
    return POTION_PRIZES[league];
}

// Later rows cover wider bands: indices 2 and 3 share row 2, 12 to 14 row 7, 15 to 21 row 8, and
// 22 onwards the last row. A negative index lands in row 0.
int TournamentRules::GetPrizeElementIndexForRankIndex(int rankIndex) {
    // Last 0-based rank index of each prize row but the last.
    static constexpr std::array<int, PRIZE_ROW_COUNT - 1> lastIndex{0, 1, 3, 5, 7, 9, 11, 14, 21};
    for (int row = 0; row < PRIZE_ROW_COUNT - 1; ++row)
        if (rankIndex <= lastIndex[row]) return row;
    return PRIZE_ROW_COUNT - 1;
}

std::string TournamentRules::NextInText(int now) {
    int target = now + SECONDS_PER_DAY;
    if (IsTournamentDay(now) && SecondOfDay(now) > 0) {
        target = now;
    } else {
        // Tournament days are at most four days apart, so the search finds one before it runs out.
        for (int days = 1; days <= 7; ++days) {
            int candidate = now + days * SECONDS_PER_DAY;
            if (IsTournamentDay(candidate)) {
                target = candidate;
                break;
            }
        }
    }
    // Cutting the target back to its midnight gives the wait until that day starts. From Monday
    // 10:00 the target is Wednesday 00:00, 38 hours away, shown as "1d 14h ". Minutes are dropped.
    int wait = (target - SecondOfDay(target)) - now;
    int days = wait / SECONDS_PER_DAY;
    int hours = (wait % SECONDS_PER_DAY) / 3600;
    std::string text = "Next In\n";
    if (days > 0) text += std::to_string(days) + "d ";
    if (hours > 0) text += std::to_string(hours) + "h ";
    return text;
}

std::string TournamentRules::PlaceText(int rank) {
    switch (rank) {
        case 1:
            return "1ST PLACE";
        case 2:
            return "2ND PLACE";
        case 3:
            return "3RD PLACE";
        default:
            return std::to_string(rank) + "TH PLACE";
    }
}

void TournamentRules::ResetTournament(User& user) {
    user.TournamentFreeJoin = true;
    user.TournamentId = "";
    user.HighestTournamentWave = 0;
    user.TournamentWave = 1;
    user.TournamentFinishTime = -1;
}

std::vector<TournamentUserDTO> TournamentRules::Sorted(std::vector<TournamentUserDTO> users) {
    // The backend lists ties in its own order (the earlier score first), which the stable sort keeps:
    // favouring the player's own entry would let every tied player see themselves first.
    std::stable_sort(users.begin(), users.end(),
                     [](const TournamentUserDTO& a, const TournamentUserDTO& b) { return a.point > b.point; });
    return users;
}

// The index counts in the order given, so it matches the standings only for a list that came from
// Sorted.
int TournamentRules::IndexOf(const std::vector<TournamentUserDTO>& users, const std::string& myUserId) {
    for (std::size_t i = 0; i < users.size(); ++i)
        if (users[i].userId == myUserId) return static_cast<int>(i);
    return -1;
}

}  // namespace ringfort
