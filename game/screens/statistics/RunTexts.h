#pragma once

#include "game/rules/profile/RunEnd.h"

#include <string>
#include <vector>

namespace ringfort {

class GameResources;
struct RunRecord;

/// The words the statistics page uses for a run and for the profile's totals.
class RunTexts {
public:
    /// "Base destroyed", "Ended by player" or "Abandoned", with " (resumed)" after a resume.
    static std::string EndText(RunEnd end, bool resumed);
    /// "Wave 12 · Tier 1".
    static std::string WaveText(const RunRecord& run);
    /// Battle time as minutes and seconds, "3:07"; hours first from an hour on, "1:02:03".
    static std::string LengthText(int seconds);
    /// When the run ended on the device's calendar, "04 Jan 07:30"; "" when unknown.
    static std::string WhenText(int endedAt);
    /// "Kills 31: Grunt 30, Warlord 1" (unit names from resources, most killed first), or "No kills".
    static std::string KillsText(const RunRecord& run, const GameResources* resources);
    /// "Tier 1: 34   Tier 2: 12"; "No best wave yet" when there is none.
    static std::string BestWavesText(const std::vector<int>& highestWaves);
};

}  // namespace ringfort
