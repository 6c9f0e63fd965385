#pragma once

#include "game/rules/records/EnumNames.h"
#include "game/rules/records/ResearchType.h"

namespace ringfort {

/// State of a research lab.
enum class ResearchStatus {
    Locked = 0,
    Available = 1,
    Active = 2,
};

template <>
struct EnumNames<ResearchStatus> {
    static constexpr std::array<std::pair<ResearchStatus, std::string_view>, 3> Entries{{
        {ResearchStatus::Locked, "Locked"},
        {ResearchStatus::Available, "Available"},
        {ResearchStatus::Active, "Active"},
    }};
};

/// One research lab, stored in the profile.
struct ResearchSlotData {
    /// Lab state.
    ResearchStatus Status = ResearchStatus::Available;
    /// Server time in seconds when the running research started; -1 when none.
    int StartTime = -1;
    /// Research running in the lab.
    ringfort::ResearchType ResearchType = ringfort::ResearchType::None;
    /// Level being researched.
    int Level = 0;
};

}  // namespace ringfort
