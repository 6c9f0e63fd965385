#pragma once

#include "game/rules/online/TournamentDTO.h"

#include <string>
#include <vector>

namespace ringfort {

/// One line of a tournament list: a player's row, or the promotion divider.
struct TournamentStandingLine {
    bool IsDivider = false;
    int Order = 0;
    std::string Nickname;
    int Point = 0;
    int Badge = -1;
    bool IsMe = false;
};

/// Lays out a tournament's list: sorted rows, the player's own row marked (with the profile's
/// name and badge, and optionally the player's live score), and the promotion divider after the
/// last promoted rank (at the end when fewer players are listed).
class TournamentStandings {
public:
    struct Me {
        std::string UserId;
        std::string Nickname;
        int BadgeIndex = -1;
        int League = 0;
        /// The player's live score replaces the backend's one when set (view-only, still running).
        bool OverridePoint = false;
        int Point = 0;
    };

    static std::vector<TournamentStandingLine> Lines(const TournamentDTO& tournament, const Me& me);
};

}  // namespace ringfort
