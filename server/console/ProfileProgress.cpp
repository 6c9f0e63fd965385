/*
 * Reads a stored profile leniently: a missing or mistyped field keeps its default, and only a
 * record that is not an object fails the whole read.
 */
#include "server/console/ProfileProgress.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "server/http/HttpReply.h"

namespace backend {
namespace {

// Profiles come from players' devices: a wild number is clamped rather than trusted.
constexpr long long LARGEST = 1 << 30;

int Clamped(const nlohmann::json& value) {
    return static_cast<int>(std::clamp<long long>(value.get<long long>(), 0, LARGEST));
}

}  // namespace

std::optional<ProfileProgress> ProfileProgress::Read(std::string_view profile) {
    nlohmann::json record = HttpReply::ParseJson(std::string(profile));
    if (!record.is_object()) return std::nullopt;
    ProfileProgress progress;
    auto waves = record.find("HighestWaves");
    if (waves != record.end() && waves->is_array()) {
        for (size_t tier = 0; tier < waves->size(); ++tier) {
            const auto& wave = (*waves)[tier];
            // Strictly greater, so the lowest tier wins a tie: waves 40, 75, 75 give BestWave 75
            // and tier 2. An entry that is not an integer is skipped but still counts as a tier.
            if (wave.is_number_integer() && wave.get<long long>() > progress.BestWave) {
                progress.BestWave = Clamped(wave);
                progress.BestWaveTier = static_cast<int>(tier) + 1;
            }
        }
    }
    auto tier = record.find("HighestTier");
    if (tier != record.end() && tier->is_number_integer()) progress.HighestTier = Clamped(*tier);
    return progress;
}

}  // namespace backend
