/*
 * Checks the length in bytes and then each byte, so a space, a symbol or a non-ASCII letter makes
 * the nickname invalid.
 */
#include "server/functions/NicknameRules.h"

namespace backend {

bool NicknameRules::IsValid(std::string_view nickname) {
    if (nickname.size() < MIN_LENGTH || nickname.size() > MAX_LENGTH) return false;
    for (char c : nickname) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        bool digit = c >= '0' && c <= '9';
        if (!letter && !digit) return false;
    }
    return true;
}

}  // namespace backend
