#pragma once

#include "engine/math/Color.h"
#include "game/rules/records/EnumNames.h"

#include <string>
#include <vector>

namespace ringfort {

/// The live event types.
enum class EventTypeEnum {
    Boss = 0,
    Dungeon = 1,
};

template <>
struct EnumNames<EventTypeEnum> {
    static constexpr std::array<std::pair<EventTypeEnum, std::string_view>, 2> Entries{{
        {EventTypeEnum::Boss, "Boss"},
        {EventTypeEnum::Dungeon, "Dungeon"},
    }};
};

/// Days of the week, Sunday first (0), as the clock's weekday numbers.
enum class DayOfWeek {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
};

template <>
struct EnumNames<DayOfWeek> {
    static constexpr std::array<std::pair<DayOfWeek, std::string_view>, 7> Entries{{
        {DayOfWeek::Sunday, "Sunday"},
        {DayOfWeek::Monday, "Monday"},
        {DayOfWeek::Tuesday, "Tuesday"},
        {DayOfWeek::Wednesday, "Wednesday"},
        {DayOfWeek::Thursday, "Thursday"},
        {DayOfWeek::Friday, "Friday"},
        {DayOfWeek::Saturday, "Saturday"},
    }};
};

/// One live event type.
struct EventData {
    /// Identity.
    EventTypeEnum EventType = EventTypeEnum::Boss;
    /// Panel and title tint.
    ringfort::Color Color;
    /// Name of the event picture.
    std::string Sprite;
    /// Shown.
    std::string Title;
    /// Number of levels of the event.
    int MaxLevel = 10;
    /// Days of the week on which the event is open.
    std::vector<DayOfWeek> EventDays;
};

}  // namespace ringfort
