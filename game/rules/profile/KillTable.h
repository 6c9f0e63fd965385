#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <map>

namespace ringfort {

/// Kill counts by unit id, as runs and run records save them: an object whose keys are the ids.
struct KillTable {
    /// Most unit ids one table keeps; a saved table listing more keeps the first ones.
    static constexpr std::size_t MOST_UNIT_KINDS = 64;

    static nlohmann::ordered_json ToJson(const std::map<int, int>& kills);
    /// The table saved as json. Never fails: entries whose key is not an id or whose count is not
    /// a whole number are skipped, negative counts read as 0, and anything but an object is empty.
    static std::map<int, int> FromJson(const nlohmann::ordered_json& json);
    /// The count after one more kill, staying at the largest int.
    static void Add(std::map<int, int>& kills, int unitId);
    /// Every kill in the table, staying at the largest int.
    static int Total(const std::map<int, int>& kills);
};

}  // namespace ringfort
