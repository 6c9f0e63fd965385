#include "server/core/IdGenerator.h"

#include "engine/io/Crypto.h"

using ringfort::Crypto;

namespace backend {

std::string IdGenerator::Alphanumeric(size_t length) {
    static constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr unsigned ALPHABET_SIZE = sizeof(ALPHABET) - 1;
    // 248 is the largest multiple of 62 below 256: rejecting bytes above it keeps every letter equally likely.
    static constexpr unsigned LIMIT = 256 - 256 % ALPHABET_SIZE;
    std::string out;
    out.reserve(length);
    while (out.size() < length) {
        for (unsigned char byte : Crypto::RandomBytes(length)) {
            if (byte < LIMIT && out.size() < length) out.push_back(ALPHABET[byte % ALPHABET_SIZE]);
        }
    }
    return out;
}

std::string IdGenerator::Secret(size_t byteCount) { return Crypto::Base64UrlEncode(Crypto::RandomBytes(byteCount)); }

}  // namespace backend
