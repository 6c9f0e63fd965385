#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

namespace backend {

/// Argon2id password hashes (libsodium's encoded form, parameters included).
class PasswordHasher {
public:
    /// Hashes with opsLimit/memLimit; at most concurrency hashes run at once to bound memory
    /// (0 or less: one per usable core, as a hash keeps its core busy the whole time).
    PasswordHasher(unsigned long long opsLimit, size_t memLimit, int concurrency);
    /// How many hashes may run at once.
    int Concurrency() const { return _concurrency; }
    /// The encoded hash of password; empty when hashing failed (out of memory).
    std::string Hash(std::string_view password);
    /// True when password matches the encoded hash.
    bool Verify(std::string_view encodedHash, std::string_view password);
    /// Spends the same time as Verify against a real account and returns false, so an unknown
    /// account cannot be told apart by timing.
    bool VerifyAgainstDummy(std::string_view password);

private:
    class Slot;
    void Acquire();
    void Release();

    unsigned long long _opsLimit;
    size_t _memLimit;
    int _concurrency;
    int _free;
    std::mutex _mutex;
    std::condition_variable _available;
    std::string _dummyHash;
};

}  // namespace backend
