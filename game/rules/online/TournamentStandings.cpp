/*
 * Builds the display list from a copy of the tournament's users: scores are settled first, then
 * TournamentRules sorts them, and one pass numbers the rows and places the divider.
 */
#include "game/rules/online/TournamentStandings.h"

#include "game/rules/online/TournamentRules.h"

namespace ringfort {

std::vector<TournamentStandingLine> TournamentStandings::Lines(const TournamentDTO& tournament, const Me& me) {
    std::vector<TournamentUserDTO> users = tournament.users;
    // The live score has to go in before sorting, or the player's row would show it at the old
    // place.
    if (me.OverridePoint)
        for (TournamentUserDTO& user : users)
            if (user.userId == me.UserId) user.point = me.Point;
    users = TournamentRules::Sorted(std::move(users));

    std::optional<int> promotionOrder = TournamentRules::GetPromotionOrder(me.League);
    std::vector<TournamentStandingLine> lines;
    bool dividerAdded = false;
    for (std::size_t i = 0; i < users.size(); ++i) {
        TournamentStandingLine line;
        line.Order = static_cast<int>(i) + 1;
        line.Nickname = users[i].nickname;
        line.Point = users[i].point;
        line.Badge = users[i].badge;
        if (users[i].userId == me.UserId) {
            line.IsMe = true;
            line.Nickname = me.Nickname;
            if (me.BadgeIndex >= 0) line.Badge = me.BadgeIndex;  // no own badge keeps the listed one
        }
        lines.push_back(line);
        // League 0 promotes 8, so the divider follows row 8; with five players it is added after
        // the loop. It takes no Order, so positions in lines stop matching ranks after it.
        if (promotionOrder && line.Order == *promotionOrder) {
            lines.push_back(TournamentStandingLine{.IsDivider = true});
            dividerAdded = true;
        }
    }
    if (promotionOrder && !dividerAdded) lines.push_back(TournamentStandingLine{.IsDivider = true});
    return lines;
}

}  // namespace ringfort
