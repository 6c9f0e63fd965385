/*
 * Checks password hashing against libsodium's Argon2id string format, which carries the cost and
 * salt inside the stored hash. Hashes are made at the lowest costs to keep the tests quick, then
 * verified with right, wrong and damaged input.
 */
#include <gtest/gtest.h>

#include <sodium.h>

#include "server/auth/PasswordHasher.h"

using backend::PasswordHasher;

TEST(PasswordHasher, HashesAreSaltedArgon2idWithTheConfiguredCost) {
    // The smallest memory libsodium takes, so the test is quick; the parameters still show.
    PasswordHasher hasher(2, crypto_pwhash_MEMLIMIT_MIN * 2, 1);
    std::string first = hasher.Hash("open sesame");
    std::string second = hasher.Hash("open sesame");
    // The m field is in KiB while the hasher takes bytes, hence the division by 1024.
    const std::string expectedPrefix =
        "$argon2id$v=19$m=" + std::to_string(crypto_pwhash_MEMLIMIT_MIN * 2 / 1024) + ",t=2,p=1$";
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test.
    EXPECT_EQ(first.rfind(expectedPrefix, 0), 0u) << first;
    EXPECT_NE(first, second);  // a fresh salt every time
    EXPECT_TRUE(hasher.Verify(first, "open sesame"));
    EXPECT_TRUE(hasher.Verify(second, "open sesame"));
    EXPECT_FALSE(hasher.Verify(first, "open sesamE"));
    EXPECT_FALSE(hasher.Verify(first, ""));
}

TEST(PasswordHasher, MalformedStoredHashesNeverVerify) {
    PasswordHasher hasher(1, crypto_pwhash_MEMLIMIT_MIN, 1);
    std::string good = hasher.Hash("pw123456");
    // In turn: empty, the bare password, a hash cut in half, a header with no salt or digest, and
    // a good hash with one character too many.
    for (const std::string& stored : {std::string(), std::string("pw123456"), good.substr(0, good.size() / 2),
                                      std::string("$argon2id$v=19$m=8,t=1,p=1$$"), good + "A"})
        EXPECT_FALSE(hasher.Verify(stored, "pw123456")) << stored;
}

TEST(PasswordHasher, TheDummyCheckNeverAdmitsAnyone) {
    PasswordHasher hasher(1, crypto_pwhash_MEMLIMIT_MIN, 1);
    for (const char* password : {"", "a", "pw123456", "0123456789abcdef0123456789abcdef"})
        EXPECT_FALSE(hasher.VerifyAgainstDummy(password)) << password;
}

TEST(PasswordHasher, CostBelowLibsodiumsMinimumIsRaisedToIt) {
    // Zero passes become t=1, and one byte of memory becomes libsodium's minimum.
    PasswordHasher hasher(0, 1, 0);
    std::string hash = hasher.Hash("pw123456");
    EXPECT_EQ(hash.rfind("$argon2id$v=19$m=" + std::to_string(crypto_pwhash_MEMLIMIT_MIN / 1024) + ",t=1,p=1$", 0), 0u)
        << hash;
    EXPECT_TRUE(hasher.Verify(hash, "pw123456"));
}
