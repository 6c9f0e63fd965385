#pragma once

#include <string>
#include <vector>

namespace ringfort {

/// One player of a tournament: the score is a wave number; a badge of -1 or out of range is none.
struct TournamentUserDTO {
    std::string userId;
    std::string nickname;
    int point = 0;
    int badge = -1;
};

/// A tournament's standings as the backend keeps them.
struct TournamentDTO {
    std::vector<TournamentUserDTO> users;
    int league = 0;
    int finishTime = 0;  // Unix seconds
    std::string tournamentId;
};

}  // namespace ringfort
