#pragma once

#include <string>

#include "server/ServerSettings.h"
#include "server/auth/Mailer.h"
#include "server/auth/PasswordHasher.h"
#include "server/auth/RateLimiter.h"
#include "server/auth/TokenSigner.h"
#include "server/auth/VerifiedTokenCache.h"
#include "server/core/Clock.h"
#include "server/storage/Storage.h"

namespace backend {

/// Result of an account operation: Error holds the identity API's code (empty on success).
struct AccountOutcome {
    std::string Error;
    /// HTTP status to answer with (400 for refusals, 500 when storage failed).
    int HttpStatus = 200;
    std::string UserId;
    std::string Email;
    std::string IdToken;
    std::string RefreshToken;
    /// True when Error is empty.
    bool Ok() const { return Error.empty(); }
};

/// E-mail/password accounts: sign-up, sign-in, password reset by mailed code, token refresh.
class AccountService {
public:
    /// Longest password accepted, in bytes.
    static constexpr size_t MAX_PASSWORD_BYTES = 1024;
    /// Shortest password accepted, in characters (the game's form says 6).
    static constexpr size_t MIN_PASSWORD_LENGTH = 6;

    AccountService(Storage& storage, PasswordHasher& hasher, const TokenSigner& signer, Mailer& mailer,
                   const Clock& clock, const ServerSettings& settings);

    /// Creates the account and signs it in; sign-ups count against the address's attempts too.
    AccountOutcome SignUp(const std::string& email, const std::string& password, const std::string& address);
    /// Checks the password; rate-limited per account and address, per account and per address,
    /// each attempt counted before the password is hashed.
    AccountOutcome SignIn(const std::string& email, const std::string& password, const std::string& address);
    /// Mails a reset code (requestType must be PASSWORD_RESET); limited per address and account.
    AccountOutcome SendResetCode(const std::string& requestType, const std::string& email, const std::string& address);
    /// Sets a new password with a mailed code; every refresh token of the account is revoked. The
    /// code is looked up before anything is hashed; limited per address and per account.
    AccountOutcome ResetPassword(const std::string& oobCode, const std::string& newPassword, const std::string& address);
    /// A fresh ID token for a refresh token (grantType must be refresh_token).
    AccountOutcome Refresh(const std::string& grantType, const std::string& refreshToken);
    /// Checks an ID token (signature once per token, expiry every time); fills claims when Valid.
    TokenCheck Authenticate(const std::string& idToken, TokenClaims& claims);

private:
    AccountOutcome IssueSession(const AccountRecord& account);
    static AccountOutcome Refuse(const std::string& code, int status = 400);
    static std::string PasswordProblem(const std::string& password);
    /// Counts one sign-in attempt against every limit that applies; false (nothing counted) when
    /// one is used up.
    bool AdmitSignIn(const std::string& account, const std::string& address, int64_t now);
    /// Gives the attempt back after the right password and remembers where it came from.
    void SignedIn(const std::string& account, const std::string& address, int64_t now);

    Storage& _storage;
    PasswordHasher& _hasher;
    const TokenSigner& _signer;
    Mailer& _mailer;
    const Clock& _clock;
    int _oobLifetime;
    int64_t _refreshLifetime;
    // Wrong passwords per account and address: a stranger elsewhere cannot use up the owner's.
    RateLimiter _pairFailures;
    // Wrong passwords per account from anywhere, for addresses that never signed in to it.
    RateLimiter _accountFailures;
    // Account and address pairs that signed in within the refresh lifetime (a count of 1 or more).
    RateLimiter _knownPlaces;
    RateLimiter _addressAttempts;
    RateLimiter _resetMails;
    RateLimiter _resets;
    RateLimiter _resetAttempts;
    VerifiedTokenCache _verified;
};

}  // namespace backend
