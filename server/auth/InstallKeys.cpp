/*
 * Issues and checks self-contained keys made of a prefix, a random id, a dot and a MAC; Verify
 * recomputes the MAC from the id, so nothing is stored, and a changed signing key voids the keys
 * issued before.
 */
#include "server/auth/InstallKeys.h"

#include "engine/io/Crypto.h"

using ringfort::Crypto;

namespace backend {
namespace {

const char* const PREFIX = "i1.";
constexpr size_t ID_BYTES = 16;
// 16 bytes of base64url, unpadded.
constexpr size_t ID_LENGTH = 22;

bool IsBase64UrlDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

// A key of its own, so an install key's MAC can never double as any other signature.
InstallKeys::InstallKeys(const std::string& signingKey)
    : _key(Crypto::HmacSha256(signingKey, "ringfort install keys")) {}

std::string InstallKeys::Mac(const std::string& id) const {
    return Crypto::Base64UrlEncode(Crypto::HmacSha256(_key, id));
}

std::string InstallKeys::Issue() const {
    std::string id = Crypto::Base64UrlEncode(Crypto::RandomBytes(ID_BYTES));
    return PREFIX + id + "." + Mac(id);
}

std::optional<std::string> InstallKeys::Verify(const std::string& key) const {
    std::string prefix = PREFIX;
    if (key.size() > MAX_LENGTH || key.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    // The dot sits at 3 + 22 = 25, so the id fills 3 to 24 and the MAC starts at 26. The size
    // check must come before key[dot] is read.
    size_t dot = prefix.size() + ID_LENGTH;
    if (key.size() <= dot || key[dot] != '.') return std::nullopt;
    std::string id = key.substr(prefix.size(), ID_LENGTH);
    for (char c : id)
        if (!IsBase64UrlDigit(c)) return std::nullopt;
    // Compared in constant time, so timing does not tell how much of a MAC matched.
    if (!Crypto::ConstantTimeEquals(key.substr(dot + 1), Mac(id))) return std::nullopt;
    return id;
}

}  // namespace backend
