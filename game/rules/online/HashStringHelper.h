#pragma once

#include <string>
#include <string_view>

namespace ringfort {

/// The salted SHA-256 that guards tournament requests: the backend recomputes it from the same
/// fixed prefix, the salt, the player's id and the point.
class HashStringHelper {
public:
    /// Length the shared prefix must have.
    static constexpr std::size_t HASH_PREFIX_LENGTH = 7;
    /// Build setting holding the prefix (the backend is given the same value).
    static constexpr const char* HASH_PREFIX_SETTING = "HashPrefix";
    /// Largest salt GetSalt draws.
    static constexpr unsigned MAX_SALT = 2147483646u;

    /// 64 lowercase hexadecimal digits of SHA-256 over prefix + salt + input (UTF-8).
    static std::string GetSha256Hash(std::string_view input, std::string_view salt);
    /// A uniformly drawn integer from 0 to MAX_SALT as decimal text.
    static std::string GetSalt();
    /// The tournament hash: GetSha256Hash(point as decimal text, salt + userId).
    static std::string GetHash(int tournamentPoint, std::string_view salt, std::string_view userId);

    /// The prefix in use: the one set, else the build setting's.
    static const std::string& HashPrefix();
    /// Uses prefix from now on instead of the build setting (tests, tools).
    static void SetHashPrefix(std::string prefix);
    /// True when the prefix in use has HASH_PREFIX_LENGTH characters (it is plain ASCII).
    static bool HasValidHashPrefix();

private:
    static inline thread_local std::string _hashPrefix;
    static inline thread_local bool _hashPrefixLoaded = false;
};

}  // namespace ringfort
