/*
 * Puts a backslash before each special character and wraps the text in wildcards: 5%_a becomes
 * %5\%\_a%.
 */
#include "server/storage/LikePattern.h"

namespace backend {

std::string LikePattern::Containing(const std::string& text) {
    std::string pattern = "%";
    for (char c : text) {
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    pattern += '%';
    return pattern;
}

}  // namespace backend
