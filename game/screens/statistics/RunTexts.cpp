/*
 * Turns run records and profile totals into the short English strings shown on the statistics
 * page. The functions keep no state and can be called in any order; each builds its string from
 * its arguments, and WhenText also reads the device's time zone. Missing resources, negative times
 * and empty lists lead to fallback text or an empty string instead of an error.
 */
#include "game/screens/statistics/RunTexts.h"

#include "game/rules/profile/RunRecord.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/records/UnitData.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <utility>

namespace ringfort {

namespace {

std::string UnitName(int unitId, const GameResources* resources) {
    const UnitData* unit = nullptr;
    if (resources) {
        unit = resources->GetEnemyUnitData(unitId);
        // The boss is held apart from the enemy units, so it is tried when the enemy lookup finds
        // nothing.
        if (!unit && resources->BossUnitData.UnitId == unitId) unit = &resources->BossUnitData;
    }
    if (unit && !unit->Name.empty()) return unit->Name;
    // An unknown id, or a unit with an empty name, still gets a label: id 7 becomes "Unit 7".
    return "Unit " + std::to_string(unitId);
}

}  // namespace

std::string RunTexts::EndText(RunEnd end, bool resumed) {
    std::string text;
    switch (end) {
        case RunEnd::BaseDestroyed:
            text = "Base destroyed";
            break;
        case RunEnd::EndRun:
            text = "Ended by player";
            break;
        case RunEnd::Abandoned:
            text = "Abandoned";
            break;
    }
    return resumed ? text + " (resumed)" : text;
}

std::string RunTexts::WaveText(const RunRecord& run) {
    return "Wave " + std::to_string(run.Wave) + " \xC2\xB7 Tier " + std::to_string(run.Tier);
}

std::string RunTexts::LengthText(int seconds) {
    seconds = std::max(0, seconds);
    char text[32];
    // 3723 seconds gives 1:02:03 and 187 gives 3:07; the zero padding starts after the leading
    // number.
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    else
        std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

std::string RunTexts::WhenText(int endedAt) {
    if (endedAt < 0) return "";
    std::time_t time = endedAt;
    std::tm calendar{};
    if (!localtime_r(&time, &calendar)) return "";
    char text[32];
    std::strftime(text, sizeof text, "%d %b %H:%M", &calendar);
    return text;
}

std::string RunTexts::KillsText(const RunRecord& run, const GameResources* resources) {
    if (run.TotalKills() == 0) return "No kills";
    std::vector<std::pair<int, int>> kinds(run.KillsByUnit.begin(), run.KillsByUnit.end());
    // The stable sort keeps kinds with equal counts in the order the record holds them.
    std::stable_sort(kinds.begin(), kinds.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string text = "Kills " + std::to_string(run.TotalKills()) + ":";
    bool first = true;
    for (const auto& [unitId, count] : kinds) {
        if (count == 0) continue;
        text += (first ? " " : ", ") + UnitName(unitId, resources) + " " + std::to_string(count);
        first = false;
    }
    return text;
}

std::string RunTexts::BestWavesText(const std::vector<int>& highestWaves) {
    std::string text;
    for (std::size_t i = 0; i < highestWaves.size(); ++i) {
        if (highestWaves[i] <= 0) continue;
        if (!text.empty()) text += "   ";
        // Index 0 holds tier 1, so {34, 0, 12} reads "Tier 1: 34   Tier 3: 12".
        text += "Tier " + std::to_string(i + 1) + ": " + std::to_string(highestWaves[i]);
    }
    return text.empty() ? "No best wave yet" : text;
}

}  // namespace ringfort
