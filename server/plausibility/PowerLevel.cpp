/*
 * Adds up points from five members of a profile record, treating whatever is missing or of the
 * wrong type as nothing. OfUpload parses raw bytes, keeps just those members and passes the result
 * to Of, so both entry points score alike.
 */
#include "server/plausibility/PowerLevel.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <string>

namespace backend {
namespace {

using nlohmann::json;

const char* const WORKSHOP_LEVELS = "WorkshopUpgradeDataLevels";
const char* const RESEARCH_LEVELS = "ResearchLevels";
const char* const UNLOCKED_GROUPS = "UnlockedWorkshopUpgradeGroups";
const char* const SELECTED_CARDS = "SelectedCards";
const char* const CARD_COUNTS = "CardCounts";
const char* const NO_CARD = "None";

// Only JSON integers count: 3.5 or "3" gives 0, -5 is raised to 0, and with most at 1000 a value
// of 5000 gives 1000.
int64_t Counted(const json& value, int most) {
    if (!value.is_number_integer()) return 0;
    return std::clamp<int64_t>(value.get<int64_t>(), 0, most);
}

int64_t SumOfLevels(const json& profile, const char* key) {
    auto levels = profile.find(key);
    if (levels == profile.end() || !levels->is_object()) return 0;
    int64_t sum = 0;
    for (const auto& level : *levels) sum += Counted(level, PowerLevel::MOST_COUNTED_LEVEL);
    return sum;
}

// Distinct names, so a list that repeats one counts it once.
std::set<std::string> Names(const json& profile, const char* key) {
    std::set<std::string> names;
    auto list = profile.find(key);
    if (list == profile.end() || !list->is_array()) return names;
    for (const auto& name : *list)
        if (name.is_string()) names.insert(name.get<std::string>());
    return names;
}

// Selected A, A, B and "None" with counts A 100 and B 3 give 80 + 3 = 83. A selected card without
// a count adds nothing.
int64_t CardPoints(const json& profile) {
    auto counts = profile.find(CARD_COUNTS);
    if (counts == profile.end() || !counts->is_object()) return 0;
    int64_t sum = 0;
    for (const auto& card : Names(profile, SELECTED_CARDS)) {
        auto count = counts->find(card);
        if (card != NO_CARD && count != counts->end()) sum += Counted(*count, PowerLevel::CARD_COPIES_COUNTED);
    }
    return sum;
}

// Must list every member that Of reads; one left out would be dropped by OfUpload and score 0
// there.
bool IsCountedMember(const std::string& key) {
    return key == WORKSHOP_LEVELS || key == RESEARCH_LEVELS || key == UNLOCKED_GROUPS || key == SELECTED_CARDS ||
           key == CARD_COUNTS;
}

}  // namespace

int PowerLevel::Of(const json& profile) {
    if (!profile.is_object()) return 0;
    // Workshop levels 5 and 7, one research level 3, two groups and 83 card points make 12 + 3 +
    // 20 + 83 = 118.
    int64_t points = SumOfLevels(profile, WORKSHOP_LEVELS) + SumOfLevels(profile, RESEARCH_LEVELS) +
                     GROUP_POINTS * static_cast<int64_t>(Names(profile, UNLOCKED_GROUPS).size()) + CardPoints(profile);
    // Summed in 64 bits and capped before narrowing, so a huge profile cannot wrap to a negative
    // level.
    return static_cast<int>(std::min<int64_t>(points, INT_MAX));
}

int PowerLevel::OfUpload(std::string_view bytes) {
    // Only the counted members of the record are kept while parsing; the rest is dropped at once.
    json::parser_callback_t keepCounted = [](int depth, json::parse_event_t event, json& parsed) {
        // Depth 1 is where the record's own member names appear; names nested deeper are kept, or
        // the levels inside a counted member would be lost.
        return !(depth == 1 && event == json::parse_event_t::key && !IsCountedMember(parsed.get<std::string>()));
    };
    // The final false turns parse exceptions off; malformed bytes come back as a discarded value,
    // which scores 0.
    json profile = json::parse(bytes.begin(), bytes.end(), keepCounted, false);
    return profile.is_discarded() ? 0 : Of(profile);
}

}  // namespace backend
