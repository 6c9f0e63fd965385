/*
 * Loads the signing key from a file of hexadecimal text, or makes the file on first use. Reading
 * comes first, and a key is generated only when nothing exists at the path. The caller's key is
 * set only on success.
 */
#include "server/auth/SigningKeyStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/io/Crypto.h"

using ringfort::Crypto;

namespace backend {
namespace {

constexpr size_t KEY_BYTES = 32;

bool ReadKey(const std::string& path, std::string& key) {
    std::ifstream in(path);
    if (!in) return false;
    std::string hex;
    in >> hex;
    auto bytes = Crypto::FromHex(hex);
    // At least 32 bytes, which is 64 hexadecimal digits; a longer key is accepted whole.
    if (!bytes || bytes->size() < KEY_BYTES) return false;
    key = *bytes;
    return true;
}

bool WriteKey(const std::string& path, const std::string& key, std::string& error) {
    // O_EXCL: two instances starting together must not overwrite each other's key.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    std::string text = Crypto::ToHex(key) + "\n";
    // A short write counts as failure, and fsync makes the key reach the disk before any token is
    // signed with it.
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) error = path + ": write failed";
    return ok;
}

}  // namespace

bool SigningKeyStore::LoadOrCreate(const std::string& path, std::string& key, std::string& error) {
    if (ReadKey(path, key)) return true;
    // An unreadable or damaged file is left alone: a new key would invalidate every token signed
    // with the old one.
    if (::access(path.c_str(), F_OK) == 0) {
        error = path + ": exists but does not hold a 32-byte hexadecimal key";
        return false;
    }
    std::string generated = Crypto::RandomBytes(KEY_BYTES);
    if (!WriteKey(path, generated, error)) {
        if (ReadKey(path, key)) return true;  // lost the race to another instance: use its key
        return false;
    }
    key = generated;
    return true;
}

}  // namespace backend
