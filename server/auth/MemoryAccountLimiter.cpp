/*
 * Counts account attempts in this process's memory, so counts end with it and are not shared
 * between instances. The Admit calls take a count up front; SignedIn and Forgive give counts back
 * after a success. A sign-in must pass the address limit, the account-and-address limit and,
 * unless that pair is known from an earlier sign-in, the account limit.
 */
#include "server/auth/MemoryAccountLimiter.h"

#include <algorithm>
#include <cstdint>

namespace backend {
namespace {

// A line break cannot occur in a validated e-mail, so two different pairs do not run together into
// one key.
std::string Place(const std::string& account, const std::string& address) { return account + '\n' + address; }

Admission Decided(bool admitted) { return admitted ? Admission::Admitted : Admission::Refused; }

}  // namespace

// _knownPlaces serves as a memory, not a limit: one Record fills its limit of 1, and Exceeded then
// tells whether the pair has signed in before.
MemoryAccountLimiter::MemoryAccountLimiter(const AccountLimits& limits)
    : _pairFailures(limits.FailuresPerPlace, limits.WindowSeconds),
      _accountFailures(limits.FailuresPerAccount, limits.WindowSeconds),
      _knownPlaces(1, static_cast<int>(std::min<int64_t>(limits.KnownPlaceSeconds, INT32_MAX))),
      _addressAttempts(limits.AttemptsPerAddress, limits.WindowSeconds),
      _resetAttempts(limits.ResetAttemptsPerAddress, limits.WindowSeconds),
      _resetMails(limits.ResetMailsPerAccount, limits.WindowSeconds),
      _resets(limits.ResetsPerAccount, limits.WindowSeconds) {}

Admission MemoryAccountLimiter::AdmitSignUp(const std::string& address, int64_t now) {
    return Decided(_addressAttempts.TryTake(address, now));
}

void MemoryAccountLimiter::SignedUp(const std::string& account, const std::string& address, int64_t now) {
    _knownPlaces.Record(Place(account, address), now);
}

Admission MemoryAccountLimiter::AdmitSignIn(const std::string& account, const std::string& address, int64_t now) {
    std::string place = Place(account, address);
    if (!_addressAttempts.TryTake(address, now)) return Admission::Refused;
    if (!_pairFailures.TryTake(place, now)) {
        // A refused attempt gives back what it took, so being turned away here does not use up the
        // address's limit.
        _addressAttempts.Refund(address, now);
        return Admission::Refused;
    }
    // Where the owner signed in before, a stranger's failures elsewhere do not lock them out.
    if (_knownPlaces.Exceeded(place, now)) return Admission::Admitted;
    if (_accountFailures.TryTake(account, now)) return Admission::Admitted;
    _pairFailures.Refund(place, now);
    _addressAttempts.Refund(address, now);
    return Admission::Refused;
}

void MemoryAccountLimiter::SignedIn(const std::string& account, const std::string& address, int64_t now) {
    std::string place = Place(account, address);
    // Must be asked before Record below makes the place known. AdmitSignIn took an account count
    // only for an unknown place, and just that one is returned, so other failures stay counted.
    if (!_knownPlaces.Exceeded(place, now)) _accountFailures.Refund(account, now);
    _pairFailures.Clear(place, now);
    _knownPlaces.Record(place, now);
}

void MemoryAccountLimiter::Forgive(const std::string& account, const std::string& address, int64_t now) {
    _accountFailures.Clear(account, now);
    _pairFailures.Clear(Place(account, address), now);
}

Admission MemoryAccountLimiter::AdmitReset(ResetLimit limit, const std::string& key, int64_t now) {
    switch (limit) {
        case ResetLimit::AttemptsPerAddress:
            return Decided(_resetAttempts.TryTake(key, now));
        case ResetLimit::MailsPerAccount:
            return Decided(_resetMails.TryTake(key, now));
        case ResetLimit::ResetsPerAccount:
            return Decided(_resets.TryTake(key, now));
    }
    // Reached only by a value outside the enum; AccountService answers it with a 500.
    return Admission::Failed;
}

}  // namespace backend
