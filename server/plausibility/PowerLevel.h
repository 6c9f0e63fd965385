#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace backend {

/// How strong a player's permanent progress makes them, read from the profile the game uploads
/// (its JSON record): one point per workshop level and per research level, GROUP_POINTS per
/// unlocked workshop group, and one per copy of each equipped card up to CARD_COPIES_COUNTED.
/// The simulator rates the profiles it measures with this same function, so the table of what
/// each level reaches and the server that judges scores by it agree.
class PowerLevel {
public:
    /// Points of one unlocked workshop group (a group brings its units or its upgrades).
    static constexpr int GROUP_POINTS = 10;
    /// Copies of one equipped card that count; more add no star.
    static constexpr int CARD_COPIES_COUNTED = 80;
    /// A level above this counts as this much (no upgrade goes so far).
    static constexpr int MOST_COUNTED_LEVEL = 1000;

    /// The power level of a profile record; members that are missing or of the wrong kind count 0.
    static int Of(const nlohmann::json& profile);
    /// The power level of uploaded profile bytes: 0 when they are not a JSON object.
    static int OfUpload(std::string_view bytes);
};

}  // namespace backend
