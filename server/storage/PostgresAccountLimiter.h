#pragma once

#include <atomic>

#include "server/auth/AccountLimiter.h"
#include "server/storage/PgPool.h"

namespace backend {

/// The account limits counted in PostgreSQL (table rate_counts), so every instance on the database
/// holds the same counts: an attempt is one statement, a right password one more. Windows that
/// have ended are deleted a few at a time, every SWEEP_EVERY attempts.
class PostgresAccountLimiter : public AccountLimiter {
public:
    static constexpr int SWEEP_EVERY = 256;
    static constexpr int SWEEP_ROWS = 1000;

    PostgresAccountLimiter(PgPool& pool, const AccountLimits& limits);

    Admission AdmitSignUp(const std::string& address, int64_t now) override;
    void SignedUp(const std::string& account, const std::string& address, int64_t now) override;
    Admission AdmitSignIn(const std::string& account, const std::string& address, int64_t now) override;
    void SignedIn(const std::string& account, const std::string& address, int64_t now) override;
    void Forgive(const std::string& account, const std::string& address, int64_t now) override;
    Admission AdmitReset(ResetLimit limit, const std::string& key, int64_t now) override;

private:
    Admission AdmitWith(const char* statement, std::initializer_list<PgParam> params, int64_t now);
    void SweepNowAndThen(int64_t now);

    PgPool& _pool;
    AccountLimits _limits;
    std::atomic<unsigned> _attempts{0};
};

}  // namespace backend
