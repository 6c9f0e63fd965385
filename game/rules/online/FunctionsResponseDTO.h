#pragma once

#include "game/rules/online/TournamentDTO.h"

#include <optional>
#include <string>
#include <string_view>

namespace ringfort {

/// What every remote function answers: whether the backend did the work, why not, and its clock.
struct FunctionsResponseDTO {
    bool success = false;
    std::string message;
    int serverTime = 0;  // Unix seconds
};

/// "syncData": 200 stored, 201 the cloud holds another save (given back in userData).
struct SyncResponseDTO : FunctionsResponseDTO {
    int responseCode = 0;
    int syncVersion = 0;
    std::string userData;  // the profile's bytes (Base64 in the JSON)
};

struct GetTournamentResponseDTO : FunctionsResponseDTO {
    TournamentDTO Tournament;
    bool isRemoved = false;
    /// The league the backend holds for the player now; -1 when it did not say.
    int playerLeague = -1;
    /// The player's final result, once the tournament is settled.
    std::optional<TournamentResultDTO> Result;
};

/// "claimTournament": success with the prize paid now; ALREADY_CLAIMED when it was paid before.
struct ClaimTournamentResponseDTO : FunctionsResponseDTO {
    int playerLeague = -1;
    std::optional<TournamentResultDTO> Result;
};

struct JoinTournamentResponseDTO : FunctionsResponseDTO {
    TournamentDTO Tournament;
};

struct UpdateTournamentResponseDTO : FunctionsResponseDTO {};

struct SetNicknameResponseDTO : FunctionsResponseDTO {};

/// Reads a function's JSON answer into its record: members match field names whatever their
/// case, missing or mistyped members keep the defaults; nullopt when the text is not an object.
template <class Record>
std::optional<Record> ReadFunctionsResponse(std::string_view json);

}  // namespace ringfort
