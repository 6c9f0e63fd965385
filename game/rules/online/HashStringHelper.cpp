#include "game/rules/online/HashStringHelper.h"

#include "engine/io/Crypto.h"
#include "services/BuildSettings.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace ringfort {
namespace {

// Draws from the operating system's generator: salts must not be guessable, and drawing them
// from the seeded game generator would shift every roll after a tournament request.
std::uint32_t RandomUInt32() {
    std::string bytes = Crypto::RandomBytes(sizeof(std::uint32_t));
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data(), std::min(bytes.size(), sizeof value));
    return value;
}

}  // namespace

std::string HashStringHelper::GetSha256Hash(std::string_view input, std::string_view salt) {
    std::string text = HashPrefix();
    text.append(salt);
    text.append(input);
    return Crypto::Sha256Hex(text);
}

std::string HashStringHelper::GetSalt() {
    constexpr std::uint64_t RANGE = std::uint64_t(MAX_SALT) + 1;
    // Rejection keeps the draw uniform: 2^32 is not a multiple of the range.
    constexpr std::uint64_t LIMIT = (std::uint64_t(1) << 32) / RANGE * RANGE;
    std::uint64_t value = 0;
    do value = RandomUInt32();
    while (value >= LIMIT);
    return std::to_string(value % RANGE);
}

std::string HashStringHelper::GetHash(int tournamentPoint, std::string_view salt, std::string_view userId) {
    std::string saltAndUser(salt);
    saltAndUser.append(userId);
    return GetSha256Hash(std::to_string(tournamentPoint), saltAndUser);
}

const std::string& HashStringHelper::HashPrefix() {
    if (!_hashPrefixLoaded) {
        _hashPrefix = BuildSettings::Main().GetOr(HASH_PREFIX_SETTING, "");
        _hashPrefixLoaded = true;
    }
    return _hashPrefix;
}

void HashStringHelper::SetHashPrefix(std::string prefix) {
    _hashPrefix = std::move(prefix);
    _hashPrefixLoaded = true;
}

bool HashStringHelper::HasValidHashPrefix() { return HashPrefix().size() == HASH_PREFIX_LENGTH; }

}  // namespace ringfort
