#pragma once

#include "game/rules/records/EnumNames.h"

namespace ringfort {

/// How a run came to its end. The names are written into the profile's run history.
enum class RunEnd {
    /// The enemies destroyed the base.
    BaseDestroyed = 0,
    /// The player ended the run from the battle's settings.
    EndRun = 1,
    /// The run was left (the app closed, the battle left for the menu) and never finished.
    Abandoned = 2,
};

template <>
struct EnumNames<RunEnd> {
    static constexpr std::array<std::pair<RunEnd, std::string_view>, 3> Entries{{
        {RunEnd::BaseDestroyed, "BaseDestroyed"},
        {RunEnd::EndRun, "EndRun"},
        {RunEnd::Abandoned, "Abandoned"},
    }};
};

}  // namespace ringfort
