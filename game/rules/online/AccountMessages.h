#pragma once

#include <string>

namespace ringfort {

/// What the account popups tell the player when the accounts service refuses or cannot be
/// reached: a sentence for every code it reports ("EMAIL_EXISTS", "NETWORK_REQUEST_FAILED"...),
/// never the code itself.
struct AccountMessages {
    /// After a failed sign-up; "Sign up error!" for a code it does not know.
    static std::string SignUp(const std::string& code);
    /// After a failed sign-in; "Sign in error!" for a code it does not know.
    static std::string SignIn(const std::string& code);
    /// After a failed request for the reset mail: "Password reset error!", then the reason.
    static std::string PasswordResetMail(const std::string& code);
    /// After a failed change of password with the mailed code.
    static std::string NewPassword(const std::string& code);
    /// The sentence for a code, or empty when it is not one the service is known to send.
    static std::string Sentence(const std::string& code);
};

}  // namespace ringfort
