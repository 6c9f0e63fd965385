#pragma once

#include "server/auth/RateLimiter.h"
#include "server/auth/AccountLimiter.h"

namespace backend {

/// The account limits counted in this process's memory: right for one instance (SQLite), where
/// every attempt reaches the same process.
class MemoryAccountLimiter : public AccountLimiter {
public:
    explicit MemoryAccountLimiter(const AccountLimits& limits);

    Admission AdmitSignUp(const std::string& address, int64_t now) override;
    void SignedUp(const std::string& account, const std::string& address, int64_t now) override;
    Admission AdmitSignIn(const std::string& account, const std::string& address, int64_t now) override;
    void SignedIn(const std::string& account, const std::string& address, int64_t now) override;
    void Forgive(const std::string& account, const std::string& address, int64_t now) override;
    Admission AdmitReset(ResetLimit limit, const std::string& key, int64_t now) override;

private:
    // Wrong passwords per account and address: a stranger elsewhere cannot use up the owner's.
    RateLimiter _pairFailures;
    // Wrong passwords per account from anywhere, for addresses that never signed in to it.
    RateLimiter _accountFailures;
    // Account and address pairs that signed in within the refresh lifetime (a count of 1 or more).
    RateLimiter _knownPlaces;
    RateLimiter _addressAttempts;
    RateLimiter _resetAttempts;
    RateLimiter _resetMails;
    RateLimiter _resets;
};

}  // namespace backend
