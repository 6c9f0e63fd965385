#pragma once

#include <string>

namespace backend {

/// Keeps the token signing key in a file only the server's user can read.
class SigningKeyStore {
public:
    /// Reads the key from path, or generates one and writes it there with mode 0600.
    /// False with error set when neither works.
    static bool LoadOrCreate(const std::string& path, std::string& key, std::string& error);
};

}  // namespace backend
