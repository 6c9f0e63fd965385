/*
 * Turns a tournament's members into final ranks, prizes and league moves, working only on the
 * record it is given and storing nothing. Settle drives the rest: Standings orders the members,
 * the position in that order becomes the rank, and league, rank and point together select the
 * prizes and the move. A member without a positive point gets no prize and no promotion, however
 * high the rank.
 */
#include "server/functions/TournamentRules.h"

#include <algorithm>

namespace backend {
namespace {

constexpr int PRIZE_ROWS = 10;
using PrizeTable = std::array<std::array<int, PRIZE_ROWS>, TournamentRules::TOP_LEAGUE + 1>;

constexpr PrizeTable GEMS = {{{100, 75, 60, 50, 40, 30, 20, 15, 10, 5},
                              {200, 150, 100, 75, 60, 50, 40, 30, 20, 10},
                              {300, 250, 200, 150, 100, 75, 50, 40, 30, 20},
                              {400, 350, 300, 200, 150, 100, 75, 50, 40, 30},
                              {600, 500, 425, 350, 300, 250, 200, 150, 100, 75}}};
constexpr PrizeTable POTIONS = {{{16000, 13600, 12000, 9600, 7200, 5600, 4000, 2400, 800, 0},
                                 {18000, 15600, 14000, 11600, 9200, 7600, 6000, 4400, 2800, 2000},
                                 {20000, 17600, 16000, 13600, 11200, 9600, 8000, 6400, 4800, 4000},
                                 {22000, 19600, 18000, 15600, 13200, 11600, 10000, 8400, 6800, 6000},
                                 {24000, 21600, 20000, 17600, 15200, 13600, 12000, 10400, 8800, 8000}}};

// Prize row of a 1-based rank: 1, 2, 3-4, 5-6, 7-8, 9-10, 11-12, 13-15, 16-22, 23 and below.
int PrizeRow(int rank) {
    // Holds the upper bounds of the first nine rows only; the tenth has no bound and takes each
    // later rank. Rank 14 passes 12, stops at 15 and gives row 7.
    constexpr int LAST_RANK_OF_ROW[PRIZE_ROWS - 1] = {1, 2, 4, 6, 8, 10, 12, 15, 22};
    for (int row = 0; row < PRIZE_ROWS - 1; ++row)
        if (rank <= LAST_RANK_OF_ROW[row]) return row;
    return PRIZE_ROWS - 1;
}

int Prize(const PrizeTable& table, int league, int rank, int point) {
    // Guards both table indexes, so an unknown league or a rank below 1 pays 0 instead of reading
    // outside the table. In league 0, rank 14 with a positive point gets 15 gems and 2400 potions.
    if (point <= 0 || rank < 1 || league < 0 || league > TournamentRules::TOP_LEAGUE) return 0;
    return table[static_cast<size_t>(league)][static_cast<size_t>(PrizeRow(rank))];
}

}  // namespace

std::optional<int> TournamentRules::PromotionOrder(int league) {
    switch (league) {
        case 0:
            return 8;
        case 1:
            return 7;
        case 2:
            return 6;
        case 3:
            return 6;
        default:
            return std::nullopt;
    }
}

std::vector<TournamentMemberRecord> TournamentRules::Standings(const TournamentRecord& tournament) {
    // Sorts a copy, leaving the record's own member order untouched.
    std::vector<TournamentMemberRecord> users = tournament.Users;
    std::stable_sort(users.begin(), users.end(), [](const auto& a, const auto& b) {
        if (a.Point != b.Point) return a.Point > b.Point;
        if (a.ScoredAt != b.ScoredAt) return a.ScoredAt < b.ScoredAt;
        return a.JoinOrder < b.JoinOrder;
    });
    return users;
}

bool TournamentRules::IsPromoted(int league, int rank, int point) {
    auto promotion = PromotionOrder(league);
    return point > 0 && promotion && rank <= *promotion && league < TOP_LEAGUE;
}

int TournamentRules::GemPrize(int league, int rank, int point) { return Prize(GEMS, league, rank, point); }

int TournamentRules::PotionPrize(int league, int rank, int point) { return Prize(POTIONS, league, rank, point); }

Settlement TournamentRules::Settle(const TournamentRecord& tournament) {
    Settlement settlement;
    settlement.TournamentId = tournament.TournamentId;
    auto standings = Standings(tournament);
    for (size_t i = 0; i < standings.size(); ++i) {
        int rank = static_cast<int>(i) + 1;
        const auto& member = standings[i];
        settlement.Results.push_back({member.UserId, rank, GemPrize(tournament.League, rank, member.Point),
                                      PotionPrize(tournament.League, rank, member.Point)});
        // A member moves at most one league, and only those who move are listed in NewLeagues. In
        // league 2, rank 6 with 40 points earns 150 gems and 13600 potions and goes to league 3;
        // rank 7 stays.
        if (IsPromoted(tournament.League, rank, member.Point)) {
            settlement.NewLeagues.emplace_back(member.UserId, tournament.League + 1);
        } else if (member.Point == 0 && tournament.League > 0) {
            settlement.NewLeagues.emplace_back(member.UserId, tournament.League - 1);
        }
    }
    return settlement;
}

}  // namespace backend
