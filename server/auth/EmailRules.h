#pragma once

#include <string>
#include <string_view>

namespace backend {

/// The e-mail address rules shared with the game's sign-up form.
class EmailRules {
public:
    /// Longest address accepted (the SMTP path limit).
    static constexpr size_t MAX_LENGTH = 254;
    /// True for local@domain.tld with the game's characters and a letters-only TLD of 2 or more.
    static bool IsValid(std::string_view email);
    /// The form addresses are stored and compared in (ASCII lower case).
    static std::string Normalize(std::string_view email);
};

}  // namespace backend
