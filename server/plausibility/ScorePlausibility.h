#pragma once

#include <cstdint>
#include <string>

#include "server/plausibility/WaveCeilings.h"

namespace backend {

class Storage;
class Metrics;

/// Judges a tournament score against what the player's synced profile could reach, and keeps
/// and counts the refusals. A player with no synced profile is judged as a new profile (power
/// level 0); a profile stored before uploads were rated is not judged until its next upload.
class ScorePlausibility {
public:
    /// What a judgement found.
    enum class Verdict { Plausible, Refused, StorageFailed };

    ScorePlausibility(Storage& storage, WaveCeilings ceilings, Metrics& metrics);
    /// Judges point; a refusal is counted in the metric and, for a member, kept in refused_scores.
    Verdict Judge(const std::string& userId, const std::string& tournamentId, int point, int64_t now);

private:
    Storage& _storage;
    WaveCeilings _ceilings;
    Metrics& _metrics;
    int _refusedCounter;
};

}  // namespace backend
