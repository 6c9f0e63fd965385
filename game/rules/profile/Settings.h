#pragma once

#include "game/rules/economy/NumberNotation.h"

#include <optional>
#include <string>
#include <string_view>

namespace ringfort {

/// The device settings kept beside the profile (not part of it).
struct Settings {
    /// Sound is off.
    bool IsSoundMuted = false;
    /// Vibration is off.
    bool IsVibrateMuted = false;
    /// How large numbers are written on screen.
    NumberNotation Notation = NumberNotation::Short;
    /// The battle runs at a lower frame rate without its background effect, to save power.
    bool IsBatterySaverOn = false;

    /// The stored form: {"IsSoundMuted": .., "IsVibrateMuted": .., "Notation": "Short",
    /// "IsBatterySaverOn": ..}.
    std::string ToJson() const;
    /// Reads the stored form; members that are absent keep their defaults (older builds wrote only
    /// the first two); nullopt when the text is not a JSON object, a flag is not a boolean or the
    /// notation is not one of its names.
    static std::optional<Settings> FromJson(std::string_view text);

    bool operator==(const Settings&) const = default;
};

}  // namespace ringfort
