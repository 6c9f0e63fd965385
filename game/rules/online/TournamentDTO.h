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
    /// The backend's rank (1-based, ties already broken); 0 when it gave none.
    int rank = 0;
};

/// The player's final result of a settled tournament, as the backend decided it.
struct TournamentResultDTO {
    int rank = 0;  // 1-based
    int gem = 0;
    int potion = 0;
    bool promoted = false;
    /// The prize was paid already (here or on another device).
    bool claimed = false;
};

/// A tournament's standings as the backend keeps them (best first).
struct TournamentDTO {
    std::vector<TournamentUserDTO> users;
    int league = 0;
    int finishTime = 0;  // Unix seconds
    std::string tournamentId;
};

}  // namespace ringfort
