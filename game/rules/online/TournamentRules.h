#pragma once

#include "game/rules/online/TournamentDTO.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ringfort {

class User;

/// The tournament rules the menus apply: join days, status of a joined tournament, leagues,
/// promotion, prizes by rank, and the wait until the next tournament day.
class TournamentRules {
public:
    static constexpr int LEAGUE_COUNT = 5;
    static constexpr int PRIZE_ROW_COUNT = 10;
    /// A finish time this far ahead of the backend's clock belongs to a stale tournament.
    static constexpr int STALE_AHEAD_SECONDS = 14 * 24 * 60 * 60;
    /// Joining closes at 23:30 UTC on a tournament day.
    static constexpr int JOIN_CLOSES_AT_SECOND_OF_DAY = 23 * 3600 + 30 * 60;

    enum Status { Running = 0, Ended = 1, Stale = 2 };

    /// Wednesday or Saturday (UTC), 00:00 to 23:30 inclusive.
    static bool IsTournamentJoinable(int now);
    static int GetTournamentStatus(int finishTime, int serverTime);
    /// False for -1; else true while now < finishTime.
    static bool IsTournamentActive(int finishTime, int now);

    static std::string GetLeagueName(int league);
    /// The last promoted rank of a league; none for the top league and unknown leagues.
    static std::optional<int> GetPromotionOrder(int league);
    static std::optional<std::array<int, PRIZE_ROW_COUNT>> GetGemPrizesForLeague(int league);
    static std::optional<std::array<int, PRIZE_ROW_COUNT>> GetPotionPrizesForLeague(int league);
    /// Prize row of a 0-based rank index.
    static int GetPrizeElementIndexForRankIndex(int rankIndex);

    /// "Next In\n" followed by the days and hours until the next tournament day starts.
    static std::string NextInText(int now);
    /// "1ST PLACE", "2ND PLACE", "3RD PLACE", otherwise rank + "TH PLACE".
    static std::string PlaceText(int rank);

    /// Drops the joined tournament from the profile.
    static void ResetTournament(User& user);

    /// Standings order: higher points first, equal points in the backend's order.
    static std::vector<TournamentUserDTO> Sorted(std::vector<TournamentUserDTO> users);
    /// Index of the player's entry, -1 when absent.
    static int IndexOf(const std::vector<TournamentUserDTO>& users, const std::string& myUserId);

    /// 0 = Sunday .. 6 = Saturday, in UTC.
    static int DayOfWeek(int unixSeconds);
    static bool IsTournamentDay(int unixSeconds);
};

}  // namespace ringfort
