#pragma once

#include <string>

namespace backend {

/// Random identifiers drawn from the OS CSPRNG.
class IdGenerator {
public:
    /// length characters of [A-Za-z0-9]; used for user and tournament ids.
    static std::string Alphanumeric(size_t length);
    /// URL-safe Base64 of byteCount random bytes; used for secrets handed to clients.
    static std::string Secret(size_t byteCount);
};

}  // namespace backend
