#include "server/functions/TournamentRules.h"

#include <algorithm>

namespace backend {

std::optional<int> TournamentRules::PromotionOrder(int league) {
    switch (league) {
        case 0: return 8;
        case 1: return 7;
        case 2: return 6;
        case 3: return 6;
        default: return std::nullopt;
    }
}

std::vector<TournamentMemberRecord> TournamentRules::Standings(const TournamentRecord& tournament) {
    std::vector<TournamentMemberRecord> users = tournament.Users;
    std::stable_sort(users.begin(), users.end(), [](const auto& a, const auto& b) {
        if (a.Point != b.Point) return a.Point > b.Point;
        return a.JoinOrder < b.JoinOrder;
    });
    return users;
}

Settlement TournamentRules::Settle(const TournamentRecord& tournament) {
    Settlement settlement;
    settlement.TournamentId = tournament.TournamentId;
    auto promotion = PromotionOrder(tournament.League);
    auto standings = Standings(tournament);
    for (size_t i = 0; i < standings.size(); ++i) {
        int rank = static_cast<int>(i) + 1;
        const auto& member = standings[i];
        if (member.Point > 0 && promotion && rank <= *promotion && tournament.League < TOP_LEAGUE) {
            settlement.NewLeagues.emplace_back(member.UserId, tournament.League + 1);
        } else if (member.Point == 0 && tournament.League > 0) {
            settlement.NewLeagues.emplace_back(member.UserId, tournament.League - 1);
        }
    }
    return settlement;
}

}  // namespace backend
