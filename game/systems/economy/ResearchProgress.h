#pragma once

#include "game/rules/records/ResearchSlotData.h"
#include "game/rules/records/ResearchType.h"

#include <string>

namespace ringfort {

class ByteBrewController;
class EconomyController;
class User;
struct ResearchData;

/// The rules of research that live in the profile: levels reached, what a lab runs, how long a
/// level takes on the server clock and what completing it changes.
class ResearchProgress {
public:
    /// The profile's level of a research; 0 without an entry.
    static int Level(const User& user, ResearchType researchType);
    /// Whether any lab of the profile is running this research.
    static bool IsRunning(const User& user, ResearchType researchType);

    /// Seconds a level takes before the research speed: the time polynomial at level, rounded down.
    static int BaseDuration(const ResearchData& data, int level);
    /// Seconds a level takes: the base duration divided by the researched speed (the speed
    /// research itself excepted), or the custom duration when the tuning switches it on.
    static int Duration(const ResearchData& data, int level, const EconomyController& economy,
                        const ByteBrewController* tuning);
    /// Seconds left of a research of duration started in slot, at serverTime; never below 0.
    static int Remaining(const ResearchSlotData& slot, int duration, int serverTime);

    /// The value at level " > " the value at the next level, each with the record's prefix and suffix.
    static std::string ValueChange(const ResearchData& data, int level);

    /// The research in slot is done: the lab idles and the profile's level of its type rises by 1.
    /// The slot keeps its last type and level.
    static void Complete(User& user, ResearchSlotData& slot);
};

}  // namespace ringfort
