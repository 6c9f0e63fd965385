#pragma once

#include <optional>
#include <string>

namespace backend {

/// Keys that name one installation of the game, for senders without an account. A key carries a
/// random id and its HMAC, so any instance with the signing key checks it without a lookup.
class InstallKeys {
public:
    /// Longest key text accepted.
    static constexpr size_t MAX_LENGTH = 128;

    /// signingKey: the server's secret (a key of its own is derived from it).
    explicit InstallKeys(const std::string& signingKey);
    /// A new key with a fresh random id.
    std::string Issue() const;
    /// The id of a key this server issued; nullopt for anything else.
    std::optional<std::string> Verify(const std::string& key) const;

private:
    std::string Mac(const std::string& id) const;

    std::string _key;
};

}  // namespace backend
