#pragma once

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

    /// The stored form: {"IsSoundMuted": .., "IsVibrateMuted": ..}.
    std::string ToJson() const;
    /// Reads the stored form; members that are absent keep their defaults; nullopt when the
    /// text is not a JSON object or a member is not a boolean.
    static std::optional<Settings> FromJson(std::string_view text);

    bool operator==(const Settings&) const = default;
};

}  // namespace ringfort
