#pragma once

#include <memory>
#include <optional>
#include <string>

#include "server/ServerSettings.h"
#include "server/auth/Mailer.h"
#include "server/auth/PasswordHasher.h"
#include "server/auth/AccountLimiter.h"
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

    /// accountLimiter: where the sign-in limits are counted (in memory when null).
    AccountService(Storage& storage, PasswordHasher& hasher, const TokenSigner& signer, Mailer& mailer,
                   const Clock& clock, const ServerSettings& settings,
                   std::unique_ptr<AccountLimiter> accountLimiter = nullptr);
    /// The sign-in limits of the settings.
    static AccountLimits AccountLimitsOf(const ServerSettings& settings);

    /// Creates the account and signs it in; sign-ups count against the address's attempts too.
    AccountOutcome SignUp(const std::string& email, const std::string& password, const std::string& address);
    /// Checks the password; rate-limited per account and address, per account and per address,
    /// each attempt counted before the password is hashed.
    AccountOutcome SignIn(const std::string& email, const std::string& password, const std::string& address);
    /// Mails a reset code (requestType must be PASSWORD_RESET); limited per address and account.
    AccountOutcome SendResetCode(const std::string& requestType, const std::string& email, const std::string& address);
    /// Sets a new password with a mailed code; every refresh token of the account is revoked. The
    /// code is looked up before anything is hashed; limited per address and per account.
    AccountOutcome ResetPassword(const std::string& oobCode, const std::string& newPassword,
                                 const std::string& address);
    /// A fresh ID token for a refresh token (grantType must be refresh_token).
    AccountOutcome Refresh(const std::string& grantType, const std::string& refreshToken);
    /// Checks an ID token (signature once per token, expiry every time); fills claims when Valid.
    TokenCheck Authenticate(const std::string& idToken, TokenClaims& claims);

private:
    AccountOutcome IssueSession(const AccountRecord& account);
    static AccountOutcome Refuse(const std::string& code, int status = 400);
    /// The answer when a limit refused the attempt or could not count it; nothing when admitted.
    static std::optional<AccountOutcome> Refusal(Admission admission);
    static std::string PasswordProblem(const std::string& password);

    Storage& _storage;
    PasswordHasher& _hasher;
    const TokenSigner& _signer;
    Mailer& _mailer;
    const Clock& _clock;
    int _oobLifetime;
    int64_t _refreshLifetime;
    std::unique_ptr<AccountLimiter> _limits;
    VerifiedTokenCache _verified;
};

}  // namespace backend
