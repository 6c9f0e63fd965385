/*
 * Digests the token once at construction and each candidate on arrival, so two values of equal
 * length are compared.
 */
#include "server/console/ConsoleToken.h"

#include "engine/io/Crypto.h"

using ringfort::Crypto;

namespace backend {

ConsoleToken::ConsoleToken(std::string_view token) : _digest(Crypto::Sha256(token)) {}

bool ConsoleToken::Matches(std::string_view candidate) const {
    return Crypto::ConstantTimeEquals(Crypto::Sha256(candidate), _digest);
}

}  // namespace backend
