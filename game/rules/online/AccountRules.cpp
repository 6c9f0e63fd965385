#include "game/rules/online/AccountRules.h"

#include <regex>

namespace ringfort {

bool AccountRules::IsValidEmail(const std::string& email) {
    static const std::regex pattern(R"(^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,}$)");
    return std::regex_match(email, pattern);
}

}  // namespace ringfort
