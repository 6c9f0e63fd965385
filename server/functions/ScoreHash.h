#pragma once

#include <cstdint>
#include <string>

namespace backend {

/// The salted request hash that guards tournament requests, computed exactly as the game does.
class ScoreHash {
public:
    /// prefix: the shared 7-character hash prefix.
    explicit ScoreHash(std::string prefix);
    /// Lowercase hex SHA-256 of prefix + salt + userId + point (decimal).
    std::string Compute(const std::string& salt, const std::string& userId, int64_t point) const;
    /// True when salt is a decimal number the game could have drawn and hash matches.
    bool Matches(const std::string& hash, const std::string& salt, const std::string& userId, int64_t point) const;

private:
    std::string _prefix;
};

}  // namespace backend
