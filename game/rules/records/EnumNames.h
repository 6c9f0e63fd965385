#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace ringfort {

/// The text names of an enumeration's members. Member names are save keys and analytics
/// vocabulary, so every enumeration that is written as text specialises this with its table.
template <class E>
struct EnumNames;

/// The member's name; empty for a value outside the table.
template <class E>
std::string_view EnumName(E value) {
    for (const auto& [member, name] : EnumNames<E>::Entries)
        if (member == value) return name;
    return {};
}

/// The member whose name is exactly `name`, if any.
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [member, text] : EnumNames<E>::Entries)
        if (text == name) return member;
    return std::nullopt;
}

}  // namespace ringfort
