/*
 * Works on the profile's research levels and lab slots without keeping state of its own. A level's
 * length comes from BaseDuration, which Duration then adjusts for tuning and speed; Remaining sets
 * that length against the slot's start time, and Complete frees the slot and records the level.
 */
#include "game/systems/economy/ResearchProgress.h"

#include "game/systems/analytics/ByteBrewController.h"
#include "game/systems/economy/EconomyController.h"
#include "game/rules/economy/GameUtilities.h"
#include "game/rules/records/ResearchData.h"
#include "game/rules/profile/User.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
namespace ringfort {

namespace {

// Held as a double, which represents the largest int exactly, so a value clamped to it converts
// back to int without overflow.
constexpr double LONGEST_DURATION = std::numeric_limits<int>::max();

// Level looks up and Complete writes through this same key, so the two must keep sharing it.
std::string Key(ResearchType researchType) { return std::string(EnumName(researchType)); }

}  // namespace

int ResearchProgress::Level(const User& user, ResearchType researchType) {
    auto entry = user.ResearchLevels.find(Key(researchType));
    return entry == user.ResearchLevels.end() ? 0 : entry->second;
}

bool ResearchProgress::IsRunning(const User& user, ResearchType researchType) {
    return std::any_of(user.ResearchSlotDatas.begin(), user.ResearchSlotDatas.end(), [researchType](const auto& slot) {
        return slot.Status == ResearchStatus::Active && slot.ResearchType == researchType;
    });
}

int ResearchProgress::BaseDuration(const ResearchData& data, int level) {
    double seconds = std::floor(GameUtilities::GetPolynomial(level, data.TimePolynomialData).ToDouble());
    // Times are 32-bit seconds; a polynomial past that range simply takes as long as can be told.
    return static_cast<int>(std::clamp(seconds, 0.0, LONGEST_DURATION));
}

// The tuning's custom duration wins outright, before any polynomial or speed is read. Otherwise a
// base of 100 seconds at speed 1.5 gives 66.67, cut to 66.
int ResearchProgress::Duration(const ResearchData& data, int level, const EconomyController& economy,
                               const ByteBrewController* tuning) {
    if (tuning && tuning->IsCustomResearchDurationEnabled) return tuning->CustomResearchDuration;
    int base = BaseDuration(data, level);
    if (data.ResearchType == ResearchType::ResearchSpeed) return base;
    float speed = economy.GetResearchUpgradeValue(ResearchType::ResearchSpeed, 1.0f);
    // Written as a negation so that NaN, like zero or a negative speed, also falls back to the
    // base duration.
    if (!(speed > 0.0f)) return base;
    float divided = static_cast<float>(base) / speed;
    return static_cast<int>(std::clamp(static_cast<double>(divided), 0.0, LONGEST_DURATION));
}

// The sum is made in 64 bits because start plus a very long duration can exceed an int. Start 1000
// and duration 600 leave 400 at time 1200 and 0 at 1700.
int ResearchProgress::Remaining(const ResearchSlotData& slot, int duration, int serverTime) {
    std::int64_t end = static_cast<std::int64_t>(slot.StartTime) + duration;
    return static_cast<int>(std::max<std::int64_t>(0, end - serverTime));
}

std::string ResearchProgress::ValueChange(const ResearchData& data, int level) {
    const PolynomialData& value = data.ValuePolynomialData;
    return GameUtilities::GetPolynomialString(level, value, data.Prefix, data.Suffix) + " > " +
           GameUtilities::GetPolynomialString(level + 1, value, data.Prefix, data.Suffix);
}

// Neither the status nor the time left is checked here, and each call adds a level. A research
// without an entry starts from 0, so its first completion stores 1.
void ResearchProgress::Complete(User& user, ResearchSlotData& slot) {
    slot.StartTime = -1;
    slot.Status = ResearchStatus::Available;
    ++user.ResearchLevels[Key(slot.ResearchType)];
}

}  // namespace ringfort
