#pragma once

#include "game/rules/records/EnumNames.h"

namespace ringfort {

/// How many levels one tap of an upgrade's buy button asks for.
enum class BuyAmount {
    One = 0,
    Ten = 1,
    Max = 2,
};

template <>
struct EnumNames<BuyAmount> {
    static constexpr std::array<std::pair<BuyAmount, std::string_view>, 3> Entries{{
        {BuyAmount::One, "One"},
        {BuyAmount::Ten, "Ten"},
        {BuyAmount::Max, "Max"},
    }};
};

}  // namespace ringfort
