#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace backend {

/// The operator's token, kept only as its digest and compared in constant time.
class ConsoleToken {
public:
    /// Shorter tokens are refused at start: the console reads every player's e-mail.
    static constexpr size_t MIN_LENGTH = 16;

    explicit ConsoleToken(std::string_view token);
    /// Whether candidate is the token. Both sides are digested first, so neither the position of
    /// a difference nor the token's length shows in the time taken.
    bool Matches(std::string_view candidate) const;

private:
    std::string _digest;
};

}  // namespace backend
