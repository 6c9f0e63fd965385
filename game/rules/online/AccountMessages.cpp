/*
 * Translates error codes of the accounts service into sentences for the player. Sentence cuts a
 * code down to its leading key and looks it up in a fixed table; an empty result means the code is
 * unknown. The functions for each popup build on that result and supply their own general text, so
 * the raw code is never shown.
 */
#include "game/rules/online/AccountMessages.h"

#include <array>
#include <string_view>
#include <utility>

namespace ringfort {

namespace {

// Several codes may share one sentence, but each key should appear once, as the search stops at
// the first match. The array size is part of the type: adding a row means raising 17, or it won't
// compile.
constexpr std::array<std::pair<std::string_view, std::string_view>, 17> SENTENCES{{
    {"INVALID_EMAIL", "Invalid email format"},
    {"MISSING_EMAIL", "Invalid email format"},
    {"INVALID_PASSWORD", "Incorrect password"},
    {"EMAIL_NOT_FOUND", "No user found with this email."},
    {"USER_NOT_FOUND", "No user found with this email."},
    {"EMAIL_EXISTS", "An account with this email already exists. Sign in instead."},
    {"WEAK_PASSWORD", "Passwords must be at least 6 characters long!"},
    {"MISSING_PASSWORD", "Passwords must be at least 6 characters long!"},
    {"TOO_MANY_ATTEMPTS_TRY_LATER", "Too many attempts. Please wait a few minutes and try again."},
    {"NETWORK_REQUEST_FAILED", "Could not reach the server. Check your connection and try again."},
    {"OFFLINE", "The game is playing offline: accounts are not available."},
    {"INVALID_OOB_CODE", "That reset code is not right or has expired. Ask for a new mail."},
    {"EXPIRED_OOB_CODE", "That reset code is not right or has expired. Ask for a new mail."},
    {"MISSING_OOB_CODE", "Type the reset code from the mail."},
    {"USER_DISABLED", "This account has been disabled."},
    {"TOKEN_EXPIRED", "Your session has ended. Please sign in again."},
    {"INTERNAL_ERROR", "The server could not do that just now. Please try again later."},
}};

// Empty stands for "unknown code", so a table row with an empty sentence would also end in the
// fallback.
std::string OrElse(const std::string& code, const char* fallback) {
    std::string sentence = AccountMessages::Sentence(code);
    return sentence.empty() ? fallback : sentence;
}

}  // namespace

std::string AccountMessages::Sentence(const std::string& code) {
    // Some codes carry a reason after them ("WEAK_PASSWORD : Password should be ...").
    std::string_view key(code);
    // Cuts at the first space or colon: "WEAK_PASSWORD : Password" becomes "WEAK_PASSWORD". With
    // neither present, find_first_of gives npos and substr keeps the whole code.
    key = key.substr(0, key.find_first_of(" :"));
    for (const auto& [known, sentence] : SENTENCES)
        if (known == key) return std::string(sentence);
    return {};
}

std::string AccountMessages::SignUp(const std::string& code) { return OrElse(code, "Sign up error!"); }

std::string AccountMessages::SignIn(const std::string& code) { return OrElse(code, "Sign in error!"); }

// Unlike the others, this keeps the general text in front of a known reason, so OrElse doesn't fit
// here.
std::string AccountMessages::PasswordResetMail(const std::string& code) {
    std::string sentence = Sentence(code);
    return sentence.empty() ? "Password reset error!" : "Password reset error! " + sentence;
}

std::string AccountMessages::NewPassword(const std::string& code) { return OrElse(code, "Password change error!"); }

}  // namespace ringfort
