#pragma once

#include <cstdint>
#include <string>

namespace backend {

/// What a limiter decided about an attempt.
enum class Admission { Admitted, Refused, Failed };

/// The password-reset limits, each counted per key in fixed windows.
enum class ResetLimit {
    /// Reset mails asked for and resets tried, per client address.
    AttemptsPerAddress,
    /// Reset mails per account.
    MailsPerAccount,
    /// Resets with a valid code per account.
    ResetsPerAccount,
};

/// The account limits. Sign-in and sign-up: attempts per client address, wrong passwords per
/// account and address and per account from everywhere, and the places (account and address)
/// that signed in before, where a stranger's failures elsewhere lock nobody out; every attempt
/// is counted before its password is hashed, and the right password gives its failure back.
/// Password resets: the three ResetLimit counts.
class AccountLimiter {
public:
    virtual ~AccountLimiter() = default;

    /// Counts a sign-up's attempt against its address.
    virtual Admission AdmitSignUp(const std::string& address, int64_t now) = 0;
    /// Remembers the new account's place.
    virtual void SignedUp(const std::string& account, const std::string& address, int64_t now) = 0;
    /// Counts a sign-in attempt (as a failure) unless a limit is used up.
    virtual Admission AdmitSignIn(const std::string& account, const std::string& address, int64_t now) = 0;
    /// After the right password: gives the failure back and remembers the place.
    virtual void SignedIn(const std::string& account, const std::string& address, int64_t now) = 0;
    /// After a password reset: forgets the account's failures, the way out of a lock-out.
    virtual void Forgive(const std::string& account, const std::string& address, int64_t now) = 0;
    /// Counts one against a reset limit unless it is used up.
    virtual Admission AdmitReset(ResetLimit limit, const std::string& key, int64_t now) = 0;
};

/// The limits of a AccountLimiter, from the settings.
struct AccountLimits {
    int FailuresPerPlace = 10;
    int FailuresPerAccount = 100;
    int AttemptsPerAddress = 100;
    int ResetAttemptsPerAddress = 20;
    int ResetMailsPerAccount = 5;
    int ResetsPerAccount = 5;
    int WindowSeconds = 600;
    /// How long a place that signed in stays known (the refresh-token lifetime).
    int64_t KnownPlaceSeconds = 30 * 86400;
};

}  // namespace backend
