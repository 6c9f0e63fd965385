#pragma once

#include "engine/core/Hook.h"

#include <functional>
#include <optional>
#include <string>

namespace ringfort {

/// The signed-in player as the accounts service knows it.
struct AccountUser {
    std::string UserId;
    std::string Email;
};

/// E-mail and password accounts: sign up, sign in, password reset mail and the new password it
/// allows, sign out, the current
/// user and a notification when the signed-in state changes. Completions run on the main thread.
class AccountService {
public:
    /// ok, and the service's error code when not ok ("EMAIL_EXISTS", "INVALID_PASSWORD", ...).
    using Completion = std::function<void(bool ok, const std::string& errorCode)>;
    /// A fresh ID token, or nullopt when signed out or the token could not be renewed.
    using TokenCompletion = std::function<void(std::optional<std::string> idToken)>;

    virtual ~AccountService() = default;

    virtual void SignUp(const std::string& email, const std::string& password, Completion done) = 0;
    virtual void SignIn(const std::string& email, const std::string& password, Completion done) = 0;
    virtual void SendPasswordReset(const std::string& email, Completion done) = 0;
    /// Sets a new password with the code of the reset mail; the player signs in afterwards.
    virtual void ResetPassword(const std::string& code, const std::string& newPassword, Completion done) = 0;
    virtual void SignOut() = 0;
    virtual std::optional<AccountUser> CurrentUser() const = 0;
    /// The current ID token, renewed first when it is about to expire.
    virtual void GetIdToken(TokenCompletion done) = 0;

    /// Raised with whether a player is signed in, on every change (and once for a remembered
    /// session when the service starts).
    Hook<bool> StateChanged;
};

}  // namespace ringfort
