/*
 * Runs e-mail and password accounts between the HTTP layer and storage. Sign-up, sign-in and the
 * reset operations check their input first, then ask the limiter, and hash a password only after
 * that; a failed step ends them with a Refuse outcome. SignUp and SignIn finish in IssueSession,
 * whose refresh token Refresh later trades for new ID tokens, while SendResetCode mails the code
 * that ResetPassword spends. Refresh tokens and reset codes reach storage as digests, and e-mail
 * addresses are normalized before they serve as keys.
 */
#include "server/auth/AccountService.h"

#include <algorithm>
#include <cstdint>

#include "engine/io/Crypto.h"
#include "server/auth/EmailRules.h"
#include "server/auth/MemoryAccountLimiter.h"
#include "server/core/IdGenerator.h"

using ringfort::Crypto;

namespace backend {
namespace {

constexpr size_t USER_ID_LENGTH = 28;
constexpr size_t SECRET_BYTES = 32;
const char* const TOO_MANY = "TOO_MANY_ATTEMPTS_TRY_LATER";

// The digest is the lookup key for refresh tokens and reset codes, so it must stay deterministic:
// a changed digest makes the stored ones unfindable.
std::string Digest(const std::string& secret) { return Crypto::Sha256Hex(secret); }

}  // namespace

// The references are kept, not owned, and must outlive the service. The day count is widened
// before the multiplication, since a 32-bit product overflows beyond 24855 days; 30 days give
// 2592000 seconds.
AccountService::AccountService(Storage& storage, PasswordHasher& hasher, const TokenSigner& signer, Mailer& mailer,
                               const Clock& clock, const ServerSettings& settings,
                               std::unique_ptr<AccountLimiter> accountLimiter)
    : _storage(storage),
      _hasher(hasher),
      _signer(signer),
      _mailer(mailer),
      _clock(clock),
      _oobLifetime(settings.OobCodeLifetimeSeconds),
      _refreshLifetime(int64_t{settings.RefreshTokenLifetimeDays} * 86400),
      _limits(accountLimiter ? std::move(accountLimiter)
                             : std::make_unique<MemoryAccountLimiter>(AccountLimitsOf(settings))) {}

AccountLimits AccountService::AccountLimitsOf(const ServerSettings& settings) {
    AccountLimits limits;
    limits.FailuresPerPlace = settings.SignInFailuresPerAccount;
    limits.FailuresPerAccount = settings.SignInFailuresPerAccountTotal;
    limits.AttemptsPerAddress = settings.SignInAttemptsPerAddress;
    limits.ResetAttemptsPerAddress = settings.ResetAttemptsPerAddress;
    limits.ResetMailsPerAccount = settings.ResetMailsPerAccount;
    limits.ResetsPerAccount = settings.PasswordResetsPerAccount;
    limits.WindowSeconds = settings.RateWindowSeconds;
    // Tied to the refresh token lifetime: a place stays known for as long as a session started
    // there could last.
    limits.KnownPlaceSeconds = int64_t{settings.RefreshTokenLifetimeDays} * 86400;
    return limits;
}

// The code must not be empty, because Ok() takes an empty Error for success.
AccountOutcome AccountService::Refuse(const std::string& code, int status) {
    AccountOutcome outcome;
    outcome.Error = code;
    outcome.HttpStatus = status;
    return outcome;
}

// A limiter that fails stops the operation with a 500 instead of letting it through uncounted.
std::optional<AccountOutcome> AccountService::Refusal(Admission admission) {
    if (admission == Admission::Failed) return Refuse("INTERNAL_ERROR", 500);
    if (admission == Admission::Refused) return Refuse(TOO_MANY);
    return std::nullopt;
}

std::string AccountService::PasswordProblem(const std::string& password) {
    if (password.empty()) return "MISSING_PASSWORD";
    size_t characters = 0;
    // "é" is the bytes C3 A9: C3 is counted, A9 is masked to 80 and skipped. Five of them are ten
    // bytes but five characters, so too short.
    for (unsigned char c : password)
        if ((c & 0xC0) != 0x80) ++characters;  // count UTF-8 lead bytes, not bytes
    if (characters < MIN_PASSWORD_LENGTH) return "WEAK_PASSWORD : Password should be at least 6 characters";
    if (password.size() > MAX_PASSWORD_BYTES) return "WEAK_PASSWORD : Password should be at most 1024 bytes";
    return {};
}

AccountOutcome AccountService::IssueSession(const AccountRecord& account) {
    int64_t now = _clock.NowSeconds();
    AccountOutcome outcome;
    outcome.UserId = account.UserId;
    outcome.Email = account.Email;
    outcome.IdToken = _signer.Sign(account.UserId, account.Email, now);
    // The plain refresh token goes out in this outcome alone; storage gets its digest, so the
    // server cannot look it up again for the client.
    outcome.RefreshToken = IdGenerator::Secret(SECRET_BYTES);
    // When storing fails, the signed ID token is dropped too. After a sign-up the account still
    // exists then, so the client has to sign in rather than sign up again.
    if (_storage.StoreRefreshToken(Digest(outcome.RefreshToken), account.UserId, now) != StoreStatus::Ok)
        return Refuse("INTERNAL_ERROR", 500);
    return outcome;
}

AccountOutcome AccountService::SignUp(const std::string& email, const std::string& password,
                                      const std::string& address) {
    if (email.empty()) return Refuse("MISSING_EMAIL");
    if (!EmailRules::IsValid(email)) return Refuse("INVALID_EMAIL");
    std::string problem = PasswordProblem(password);
    if (!problem.empty()) return Refuse(problem);
    // Every sign-up costs a password hash, so a flood of them is limited like sign-in attempts.
    int64_t now = _clock.NowSeconds();
    if (auto refused = Refusal(_limits->AdmitSignUp(address, now))) return *refused;
    AccountRecord account{IdGenerator::Alphanumeric(USER_ID_LENGTH), EmailRules::Normalize(email), "", now};
    account.PasswordHash = _hasher.Hash(password);
    if (account.PasswordHash.empty()) return Refuse("INTERNAL_ERROR", 500);
    // No lookup comes first: storage itself reports a taken address, which leaves two sign-ups
    // racing for the same one to storage to settle.
    StoreStatus status = _storage.CreateAccount(account);
    if (status == StoreStatus::Exists) return Refuse("EMAIL_EXISTS");
    if (status != StoreStatus::Ok) return Refuse("INTERNAL_ERROR", 500);
    // Runs only once the account exists, and makes this address a known place for it.
    // account.Email is the same normalized key that SignIn uses.
    _limits->SignedUp(account.Email, address, now);
    return IssueSession(account);
}

AccountOutcome AccountService::SignIn(const std::string& email, const std::string& password,
                                      const std::string& address) {
    if (email.empty() || !EmailRules::IsValid(email)) return Refuse("INVALID_EMAIL");
    if (password.empty()) return Refuse("MISSING_PASSWORD");
    // Longer than any password SignUp or ResetPassword accepts, so it is refused before it is
    // counted or hashed.
    if (password.size() > MAX_PASSWORD_BYTES) return Refuse("INVALID_PASSWORD");
    std::string key = EmailRules::Normalize(email);
    int64_t now = _clock.NowSeconds();
    // Counted as a failure before the hash runs, so parallel guesses cannot all pass the check;
    // the right password gives the count back.
    if (auto refused = Refusal(_limits->AdmitSignIn(key, address, now))) return *refused;
    auto found = _storage.FindAccountByEmail(key);
    if (found.Status == StoreStatus::Failed) return Refuse("INTERNAL_ERROR", 500);
    if (!found.Ok()) {
        _hasher.VerifyAgainstDummy(password);
        return Refuse("EMAIL_NOT_FOUND");
    }
    // A wrong password, like an unknown e-mail above, leaves the attempt counted. SignedIn gives
    // it back, so that call must not run before this check.
    if (!_hasher.Verify(found.Value.PasswordHash, password)) return Refuse("INVALID_PASSWORD");
    _limits->SignedIn(key, address, now);
    return IssueSession(found.Value);
}

AccountOutcome AccountService::SendResetCode(const std::string& requestType, const std::string& email,
                                             const std::string& address) {
    if (requestType != "PASSWORD_RESET") return Refuse("INVALID_REQ_TYPE");
    if (email.empty()) return Refuse("MISSING_EMAIL");
    if (!EmailRules::IsValid(email)) return Refuse("INVALID_EMAIL");
    std::string key = EmailRules::Normalize(email);
    int64_t now = _clock.NowSeconds();
    if (auto refused = Refusal(_limits->AdmitReset(ResetLimit::AttemptsPerAddress, address, now))) return *refused;
    auto found = _storage.FindAccountByEmail(key);
    if (found.Status == StoreStatus::Failed) return Refuse("INTERNAL_ERROR", 500);
    if (!found.Ok()) return Refuse("EMAIL_NOT_FOUND");
    // Keyed by the account found, so unknown e-mails leave nothing behind.
    if (auto refused = Refusal(_limits->AdmitReset(ResetLimit::MailsPerAccount, found.Value.UserId, now)))
        return *refused;
    std::string code = IdGenerator::Secret(SECRET_BYTES);
    // Stored before mailing, so a code that arrives can be used at once. Expiry is an absolute
    // time: with a lifetime of 3600, a code made at 1000 runs to 4600.
    if (_storage.StoreOobCode(Digest(code), found.Value.UserId, now + _oobLifetime) != StoreStatus::Ok)
        return Refuse("INTERNAL_ERROR", 500);
    MailMessage mail{found.Value.Email, "Reset your Ringfort password",
                     "Someone asked to reset the password of your Ringfort account.\r\n"
                     "Your reset code (valid for one hour):\r\n\r\n" +
                         code + "\r\n\r\nIf it was not you, ignore this mail; your password stays as it is."};
    if (!_mailer.Send(mail)) return Refuse("INTERNAL_ERROR", 500);
    AccountOutcome outcome;
    outcome.Email = found.Value.Email;
    return outcome;
}

AccountOutcome AccountService::ResetPassword(const std::string& oobCode, const std::string& newPassword,
                                             const std::string& address) {
    if (oobCode.empty() || oobCode.size() > 128) return Refuse("INVALID_OOB_CODE");
    std::string problem = PasswordProblem(newPassword);
    if (!problem.empty()) return Refuse(problem);
    int64_t now = _clock.NowSeconds();
    if (auto refused = Refusal(_limits->AdmitReset(ResetLimit::AttemptsPerAddress, address, now))) return *refused;
    // The hash is the costly part: only a code that exists earns one.
    auto code = _storage.FindOobCode(Digest(oobCode), now);
    if (code.Status == StoreStatus::NotFound) return Refuse("INVALID_OOB_CODE");
    if (!code.Ok()) return Refuse("INTERNAL_ERROR", 500);
    if (auto refused = Refusal(_limits->AdmitReset(ResetLimit::ResetsPerAccount, code.Value, now))) return *refused;
    std::string hash = _hasher.Hash(newPassword);
    if (hash.empty()) return Refuse("INTERNAL_ERROR", 500);
    // The code is looked up again here: it may have been used while the hash ran, so NotFound is
    // handled a second time.
    auto reset = _storage.ResetPassword(Digest(oobCode), hash, now);
    if (reset.Status == StoreStatus::NotFound) return Refuse("INVALID_OOB_CODE");
    if (!reset.Ok()) return Refuse("INTERNAL_ERROR", 500);
    // A reset is the way out of a lock-out.
    _limits->Forgive(reset.Value.Email, address, now);
    AccountOutcome outcome;
    outcome.Email = reset.Value.Email;
    outcome.UserId = reset.Value.UserId;
    return outcome;
}

AccountOutcome AccountService::Refresh(const std::string& grantType, const std::string& refreshToken) {
    if (grantType != "refresh_token") return Refuse("INVALID_GRANT_TYPE");
    if (refreshToken.empty()) return Refuse("MISSING_REFRESH_TOKEN");
    if (refreshToken.size() > 128) return Refuse("INVALID_REFRESH_TOKEN");
    auto token = _storage.FindRefreshToken(Digest(refreshToken));
    if (token.Status == StoreStatus::NotFound) return Refuse("INVALID_REFRESH_TOKEN");
    if (!token.Ok()) return Refuse("INTERNAL_ERROR", 500);
    // Age counts from creation, and Refresh hands the same token back without renewing it. With 30
    // days a token fails at exactly 2592000 seconds, however often it was used.
    if (token.Value.Revoked || _clock.NowSeconds() - token.Value.CreatedAt >= _refreshLifetime)
        return Refuse("TOKEN_EXPIRED");
    // Read afresh so the new ID token carries the account's current e-mail, and a token whose
    // account is gone is refused.
    auto account = _storage.FindAccountById(token.Value.UserId);
    if (account.Status == StoreStatus::NotFound) return Refuse("USER_NOT_FOUND");
    if (!account.Ok()) return Refuse("INTERNAL_ERROR", 500);
    AccountOutcome outcome;
    outcome.UserId = account.Value.UserId;
    outcome.Email = account.Value.Email;
    outcome.IdToken = _signer.Sign(account.Value.UserId, account.Value.Email, _clock.NowSeconds());
    outcome.RefreshToken = refreshToken;
    return outcome;
}

TokenCheck AccountService::Authenticate(const std::string& idToken, TokenClaims& claims) {
    int64_t now = _clock.NowSeconds();
    // A cached token skips the signature but not the clock; when now equals ExpiresAt it is
    // already Expired.
    if (_verified.Find(idToken, claims)) return now < claims.ExpiresAt ? TokenCheck::Valid : TokenCheck::Expired;
    TokenCheck check = _signer.Verify(idToken, now, claims);
    // Just valid tokens are stored, so a bad one takes no cache room and is checked in full each
    // time.
    if (check == TokenCheck::Valid) _verified.Store(idToken, claims);
    return check;
}

}  // namespace backend
