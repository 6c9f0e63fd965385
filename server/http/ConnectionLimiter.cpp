/*
 * Keeps a total and a count per address in step under one mutex; each successful Admit needs one
 * Release with the same address text.
 */
#include "server/http/ConnectionLimiter.h"

namespace backend {

ConnectionLimiter::ConnectionLimiter(int maxTotal, int maxPerAddress)
    : _maxTotal(maxTotal), _maxPerAddress(maxPerAddress) {}

bool ConnectionLimiter::Admit(const std::string& address) {
    std::lock_guard lock(_mutex);
    if (_open >= _maxTotal) return false;
    int& fromAddress = _byAddress[address];
    if (fromAddress >= _maxPerAddress) {
        // The lookup above inserts a zero entry for a new address, which must not stay behind when
        // the connection is refused.
        if (fromAddress == 0) _byAddress.erase(address);
        return false;
    }
    ++fromAddress;
    ++_open;
    return true;
}

void ConnectionLimiter::Release(const std::string& address) {
    std::lock_guard lock(_mutex);
    auto it = _byAddress.find(address);
    if (it == _byAddress.end()) return;
    --_open;
    if (--it->second == 0) _byAddress.erase(it);
}

int ConnectionLimiter::Open() const {
    std::lock_guard lock(_mutex);
    return _open;
}

}  // namespace backend
