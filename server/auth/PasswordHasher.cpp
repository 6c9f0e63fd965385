/*
 * Hashes and checks passwords with libsodium while limiting how many of these memory-heavy runs
 * happen at once. Hash and Verify each hold a Slot while libsodium works, and callers beyond the
 * limit wait for one to be released.
 */
#include "server/auth/PasswordHasher.h"

#include <sodium.h>

#include <cstdio>

#include "engine/io/Crypto.h"
#include "server/core/Cores.h"

using ringfort::Crypto;

namespace backend {

// Ties one permit to a scope, so each return path gives it back.
class PasswordHasher::Slot {
public:
    explicit Slot(PasswordHasher& owner) : _owner(owner) { _owner.Acquire(); }
    ~Slot() { _owner.Release(); }

private:
    PasswordHasher& _owner;
};

// _free is initialised from _concurrency, so _concurrency must stay declared before it.
PasswordHasher::PasswordHasher(unsigned long long opsLimit, size_t memLimit, int concurrency)
    : _opsLimit(opsLimit < crypto_pwhash_OPSLIMIT_MIN ? crypto_pwhash_OPSLIMIT_MIN : opsLimit),
      _memLimit(memLimit < crypto_pwhash_MEMLIMIT_MIN ? crypto_pwhash_MEMLIMIT_MIN : memLimit),
      _concurrency(concurrency < 1 ? UsableCores() : concurrency),
      _free(_concurrency) {
    // Idempotent; it fails only without OS randomness, and then hashing below fails visibly too.
    if (sodium_init() < 0) std::fprintf(stderr, "libsodium could not start\n");
    // Comes last, as Hash needs libsodium started and the limits set. It uses the same limits as
    // real hashes, so checking against it costs as much.
    _dummyHash = Hash(Crypto::ToHex(Crypto::RandomBytes(16)));
}

void PasswordHasher::Acquire() {
    std::unique_lock<std::mutex> lock(_mutex);
    _available.wait(lock, [&] { return _free > 0; });
    --_free;
}

void PasswordHasher::Release() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        ++_free;
    }
    // Notified after unlocking, so the woken thread need not wait for the mutex again.
    _available.notify_one();
}

std::string PasswordHasher::Hash(std::string_view password) {
    char encoded[crypto_pwhash_STRBYTES];
    Slot slot(*this);
    if (crypto_pwhash_str_alg(encoded, password.data(), password.size(), _opsLimit, _memLimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    return encoded;
}

bool PasswordHasher::Verify(std::string_view encodedHash, std::string_view password) {
    // libsodium reads a NUL-terminated string, which a string_view does not promise.
    std::string terminated(encodedHash);
    Slot slot(*this);
    return crypto_pwhash_str_verify(terminated.c_str(), password.data(), password.size()) == 0;
}

bool PasswordHasher::VerifyAgainstDummy(std::string_view password) {
    (void)Verify(_dummyHash, password);
    return false;
}

}  // namespace backend
