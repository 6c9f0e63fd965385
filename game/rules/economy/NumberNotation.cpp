/*
 * Maps notations to stored names and back through one table indexed by enum value, so NAMES must
 * follow the enum's order. Its size also sets where stepping wraps: Engineering, 2, becomes (2 +
 * 1) % 3, Short.
 */
#include "game/rules/economy/NumberNotation.h"

#include <array>

namespace ringfort {

namespace {

constexpr std::array<std::string_view, 3> NAMES = {"Short", "Scientific", "Engineering"};

}  // namespace

std::string_view NumberNotationName(NumberNotation notation) { return NAMES[static_cast<size_t>(notation)]; }

std::optional<NumberNotation> NumberNotationFromName(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<NumberNotation>(i);
    return std::nullopt;
}

NumberNotation NextNumberNotation(NumberNotation notation) {
    return static_cast<NumberNotation>((static_cast<size_t>(notation) + 1) % NAMES.size());
}

}  // namespace ringfort
