/*
 * Recomputes a request's hash from its own fields and compares it with the one sent.
 */
#include "server/functions/ScoreHash.h"

#include "engine/io/Crypto.h"

using ringfort::Crypto;

namespace backend {
namespace {

// The game draws salts from 0..2147483646, so at most ten digits.
constexpr size_t MAX_SALT_DIGITS = 10;
// SHA-256 gives 32 bytes, two hex digits each.
constexpr size_t HASH_HEX_LENGTH = 64;

bool IsDecimal(const std::string& text) {
    if (text.empty() || text.size() > MAX_SALT_DIGITS) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string Lowercase(std::string text) {
    // Compute gives lowercase, so a hash sent in uppercase must be folded to match.
    for (char& c : text)
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

ScoreHash::ScoreHash(std::string prefix) : _prefix(std::move(prefix)) {}

std::string ScoreHash::Compute(const std::string& salt, const std::string& userId, int64_t point) const {
    // The parts are joined without separators: salt 12, user ab and point 5 hash the prefix
    // followed by 12ab5.
    return Crypto::Sha256Hex(_prefix + salt + userId + std::to_string(point));
}

bool ScoreHash::Matches(const std::string& hash, const std::string& salt, const std::string& userId,
                        int64_t point) const {
    if (!IsDecimal(salt) || hash.size() != HASH_HEX_LENGTH) return false;
    return Crypto::ConstantTimeEquals(Lowercase(hash), Compute(salt, userId, point));
}

}  // namespace backend
