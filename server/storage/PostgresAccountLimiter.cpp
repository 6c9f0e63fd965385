/*
 * Decides whether a sign-up, sign-in or reset attempt may go on, using counts held in the
 * database. The Admit methods pick a statement and its limits and pass them to AdmitWith, which
 * maps the boolean answer to Admitted or Refused, and then lets SweepNowAndThen clear old rows.
 * SignedUp, SignedIn and Forgive correct the counts afterwards and ignore a failure, which leaves
 * the counts as they were.
 */
#include "server/storage/PostgresAccountLimiter.h"

namespace backend {
namespace {

// The separator keeps pairs apart that would otherwise join to the same key, such as "ab" with "c"
// and "a" with "bc".
std::string Place(const std::string& account, const std::string& address) { return account + '\n' + address; }

}  // namespace

PostgresAccountLimiter::PostgresAccountLimiter(PgPool& pool, const AccountLimits& limits)
    : _pool(pool), _limits(limits) {}

Admission PostgresAccountLimiter::AdmitWith(const char* statement, std::initializer_list<PgParam> params, int64_t now) {
    // Stays Failed when no connection or no valid answer was had, so the caller can tell an outage
    // from a refusal.
    Admission admission = Admission::Failed;
    _pool.Use([&](PgConnection& db) {
        PgResult answer = db.Run(statement, params);
        if (!answer.Ok() || answer.Rows() != 1) return false;
        admission = answer.Text(0, 0) == "t" ? Admission::Admitted : Admission::Refused;
        return true;
    });
    // Runs after Use has returned its connection; sweeping inside the body would need a second
    // one, which a pool of one could never give.
    SweepNowAndThen(now);
    return admission;
}

Admission PostgresAccountLimiter::AdmitSignUp(const std::string& address, int64_t now) {
    return AdmitWith("admit_sign_up", {address, now, _limits.AttemptsPerAddress, int64_t{_limits.WindowSeconds}}, now);
}

void PostgresAccountLimiter::SignedUp(const std::string& account, const std::string& address, int64_t now) {
    _pool.Use([&](PgConnection& db) {
        return db.Run("remember_place", {Place(account, address), now, _limits.KnownPlaceSeconds}).Ok();
    });
}

Admission PostgresAccountLimiter::AdmitSignIn(const std::string& account, const std::string& address, int64_t now) {
    return AdmitWith(
        "admit_sign_in",
        {address, Place(account, address), account, now, _limits.AttemptsPerAddress, _limits.FailuresPerPlace,
         _limits.FailuresPerAccount, int64_t{_limits.WindowSeconds}, _limits.KnownPlaceSeconds},
        now);
}

void PostgresAccountLimiter::SignedIn(const std::string& account, const std::string& address, int64_t now) {
    _pool.Use([&](PgConnection& db) {
        return db
            .Run("signed_in",
                 {Place(account, address), account, now, int64_t{_limits.WindowSeconds}, _limits.KnownPlaceSeconds})
            .Ok();
    });
}

void PostgresAccountLimiter::Forgive(const std::string& account, const std::string& address, int64_t now) {
    // Clears the account's and the place's failures; the address's attempts still count.
    _pool.Use([&](PgConnection& db) { return db.Run("forgive_sign_ins", {account, Place(account, address)}).Ok(); });
}

Admission PostgresAccountLimiter::AdmitReset(ResetLimit limit, const std::string& key, int64_t now) {
    // Kinds 5 to 7 of rate_counts, after the four sign-in kinds.
    switch (limit) {
        case ResetLimit::AttemptsPerAddress:
            return AdmitWith("admit_reset",
                             {5, key, now, _limits.ResetAttemptsPerAddress, int64_t{_limits.WindowSeconds}}, now);
        case ResetLimit::MailsPerAccount:
            return AdmitWith("admit_reset", {6, key, now, _limits.ResetMailsPerAccount, int64_t{_limits.WindowSeconds}},
                             now);
        case ResetLimit::ResetsPerAccount:
            return AdmitWith("admit_reset", {7, key, now, _limits.ResetsPerAccount, int64_t{_limits.WindowSeconds}},
                             now);
    }
    // Reached for a value outside the enumerators, which admits nothing.
    return Admission::Failed;
}

void PostgresAccountLimiter::SweepNowAndThen(int64_t now) {
    // fetch_add returns the earlier value, so the 256th, 512th and so on call sweeps. Only the
    // count matters, so relaxed order is enough.
    if (_attempts.fetch_add(1, std::memory_order_relaxed) % SWEEP_EVERY != SWEEP_EVERY - 1) return;
    _pool.Use([&](PgConnection& db) {
        // Two cut-offs: remembered places go by the first, and other kinds by the second alone.
        return db.Run("sweep_rate_counts", {now - _limits.KnownPlaceSeconds, now - _limits.WindowSeconds, SWEEP_ROWS})
            .Ok();
    });
}

}  // namespace backend
