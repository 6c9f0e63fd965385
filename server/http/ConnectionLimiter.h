#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

namespace backend {

/// Counts open connections in total and per client address, so one client cannot take them all.
class ConnectionLimiter {
public:
    ConnectionLimiter(int maxTotal, int maxPerAddress);
    /// Counts a new connection from address; false (and nothing counted) when a cap is reached.
    bool Admit(const std::string& address);
    /// Forgets a connection that Admit counted.
    void Release(const std::string& address);
    /// Connections open now.
    int Open() const;

private:
    const int _maxTotal;
    const int _maxPerAddress;
    mutable std::mutex _mutex;
    int _open = 0;
    std::unordered_map<std::string, int> _byAddress;
};

}  // namespace backend
