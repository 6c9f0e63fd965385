/*
 * Checks the form of an email address and counts characters in UTF-8 text.
 */
#include "game/rules/online/AccountRules.h"

#include <regex>

namespace ringfort {

bool AccountRules::IsValidEmail(const std::string& email) {
    static const std::regex pattern(R"(^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,}$)");
    return std::regex_match(email, pattern);
}

std::size_t AccountRules::CharacterCount(const std::string& text) {
    std::size_t count = 0;
    // The mask keeps a byte's top two bits; 10 marks a continuation. "à" is C3 A0, so only C3
    // counts.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace ringfort
