#pragma once

#include <string>

namespace ringfort {

/// What the account popups accept before asking the accounts service.
struct AccountRules {
    static constexpr std::size_t MIN_PASSWORD_LENGTH = 6;

    /// The whole text is local@domain.tld: letters, digits and ._%+- before the at sign, letters,
    /// digits, dots and hyphens after it, and a last part of two or more letters.
    static bool IsValidEmail(const std::string& email);
    /// At least six characters (UTF-8 code points, not bytes: "àbcde" is five).
    static bool IsValidPassword(const std::string& password) { return CharacterCount(password) >= MIN_PASSWORD_LENGTH; }
    /// The code points of UTF-8 text (its bytes that are not continuation bytes).
    static std::size_t CharacterCount(const std::string& text);
};

}  // namespace ringfort
