#pragma once

#include <string_view>

namespace backend {

/// Nicknames shown in tournament standings: the game's characters, bounded length.
class NicknameRules {
public:
    /// Fewest characters (the game's form asks for 3).
    static constexpr size_t MIN_LENGTH = 3;
    /// Most characters, so standings stay readable.
    static constexpr size_t MAX_LENGTH = 16;
    /// True for MIN_LENGTH..MAX_LENGTH ASCII letters and digits.
    static bool IsValid(std::string_view nickname);
};

}  // namespace backend
