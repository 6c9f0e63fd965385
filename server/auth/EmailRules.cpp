/*
 * Decides which e-mail addresses are accepted and gives them one form for storage and comparison;
 * IsValid admits ASCII only, which is why Normalize needs no more than ASCII lower-casing.
 */
#include "server/auth/EmailRules.h"

namespace backend {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLocalChar(char c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
}
bool IsDomainChar(char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '.' || c == '-'; }

}  // namespace

bool EmailRules::IsValid(std::string_view email) {
    if (email.empty() || email.size() > MAX_LENGTH) return false;
    auto at = email.find('@');
    if (at == 0 || at == std::string_view::npos) return false;
    std::string_view local = email.substr(0, at);
    // The split is at the first '@', so a second one falls into the domain and fails IsDomainChar.
    std::string_view domain = email.substr(at + 1);
    for (char c : local)
        if (!IsLocalChar(c)) return false;
    for (char c : domain)
        if (!IsDomainChar(c)) return false;
    // The last label must be letters only (2+) and something must stand before its dot.
    auto dot = domain.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    std::string_view tld = domain.substr(dot + 1);
    if (tld.size() < 2) return false;
    for (char c : tld)
        if (!IsAsciiLetter(c)) return false;
    return true;
}

std::string EmailRules::Normalize(std::string_view email) {
    std::string out(email);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace backend
