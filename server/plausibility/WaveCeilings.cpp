/*
 * Turns a JSON table of measured power levels into score ceilings and answers lookups in it. Load
 * reads the file and hands its text to Parse, which checks the entries before the private
 * constructor derives one ceiling per level. The two vectors share their index, and lookups rely
 * on what Parse checked: at least one level, in strictly rising order.
 */
#include "server/plausibility/WaveCeilings.h"

#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace backend {
namespace {

using nlohmann::json;

bool Fail(std::string& error, const std::string& message) {
    error = message;
    return false;
}

std::nullopt_t Refuse(std::string& error, const std::string& message) {
    error = message;
    return std::nullopt;
}

bool ReadLevel(const json& entry, size_t index, WaveCeilings::Level& level, std::string& error) {
    std::string where = "levels[" + std::to_string(index) + "]";
    if (!entry.is_object()) return Fail(error, where + " is not an object");
    auto power = entry.find("powerLevel");
    if (power == entry.end() || !power->is_number_integer() || power->get<int64_t>() < 0 ||
        power->get<int64_t>() > INT_MAX)
        return Fail(error, where + ": \"powerLevel\" must be a whole number from 0");
    level.PowerLevel = power->get<int>();
    auto best = entry.find("bestWave");
    if (best == entry.end()) return Fail(error, where + ": \"bestWave\" is missing (null when the runs were stopped)");
    if (best->is_null()) return true;
    // Half of INT_MAX leaves room for the margin: 1.5 times that is about three quarters of
    // INT_MAX, so the cast and addition in WithMargin cannot overflow.
    if (!best->is_number_integer() || best->get<int64_t>() < 1 || best->get<int64_t>() > INT_MAX / 2)
        return Fail(error, where + ": \"bestWave\" must be a whole number from 1, or null");
    level.BestWave = best->get<int>();
    return true;
}

}  // namespace

WaveCeilings::WaveCeilings(std::vector<Level> levels) : _levels(std::move(levels)) {
    // The best wave so far. A level without one empties it for good, because the branch that
    // raises it needs it set: best waves 10, 8, none, 30 give ceilings 25, 25, none, none.
    std::optional<int> highest = 0;
    for (const Level& level : _levels) {
        // Stronger profiles never get less room than weaker ones.
        if (!level.BestWave)
            highest.reset();
        else if (highest && *level.BestWave > *highest)
            highest = level.BestWave;
        _ceilings.push_back(highest ? WithMargin(*highest) : std::nullopt);
    }
}

std::optional<int> WaveCeilings::WithMargin(int bestWave) {
    return static_cast<int>(std::ceil(bestWave * MARGIN_FACTOR)) + MARGIN_WAVES;
}

std::optional<WaveCeilings> WaveCeilings::Parse(const std::string& text, std::string& error) {
    // With exceptions turned off, bad JSON comes back as a discarded value instead of a throw.
    json table = json::parse(text, nullptr, false);
    if (table.is_discarded()) return Refuse(error, "not valid JSON");
    if (!table.is_object()) return Refuse(error, "not a JSON object");
    auto levels = table.find("levels");
    if (levels == table.end() || !levels->is_array() || levels->empty())
        return Refuse(error, "\"levels\" must be a non-empty array");
    std::vector<Level> read;
    for (size_t i = 0; i < levels->size(); ++i) {
        Level level;
        if (!ReadLevel((*levels)[i], i, level, error)) return std::nullopt;
        if (!read.empty() && level.PowerLevel <= read.back().PowerLevel)
            return Refuse(error, "levels[" + std::to_string(i) + "]: power levels must rise from entry to entry");
        read.push_back(level);
    }
    return WaveCeilings(std::move(read));
}

std::optional<WaveCeilings> WaveCeilings::Load(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Refuse(error, path + ": cannot be read");
    std::stringstream text;
    text << file.rdbuf();
    auto table = Parse(text.str(), error);
    if (!table) error = path + ": " + error;
    return table;
}

std::optional<int> WaveCeilings::MostPlausible(int powerLevel) const {
    // The first level at or above the player's decides: with levels 0, 5 and 10, power 6 uses the
    // entry for 10, and power 11 finds none.
    for (size_t i = 0; i < _levels.size(); ++i)
        if (_levels[i].PowerLevel >= powerLevel) return _ceilings[i];
    return std::nullopt;
}

// Ceilings never fall from level to level, so the first is the lowest; Parse refuses an empty
// table, so front() exists.
std::optional<int> WaveCeilings::AcceptedFromEveryone() const { return _ceilings.front(); }

}  // namespace backend
