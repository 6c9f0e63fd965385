#pragma once

#include <cstddef>

namespace backend {

/// What one HTTP client may hold of the server: connections, time and bytes. The defaults suit a
/// public server; tests and the embedded server narrow them.
struct HttpLimits {
    /// Threads running the event loops (0: half the cores, at least one, at most eight).
    int EventThreads = 0;
    /// Threads running route handlers, so a slow database call never stalls a loop (0: four per
    /// core, since handlers spend most of their time waiting on the database). Routes that never
    /// wait on anything run on the loop itself.
    int WorkerThreads = 0;
    /// Connections open at once, in total and from one client address; over that a new one is closed.
    int MaxConnections = 10000;
    int MaxConnectionsPerAddress = 256;
    /// Seconds an open connection may wait for the first byte of its next request.
    double IdleSeconds = 5;
    /// Seconds from a request's first byte to the end of its headers (slow senders are dropped).
    double HeaderSeconds = 10;
    /// Seconds to receive a request's body, and to send an answer.
    double BodySeconds = 30;
    double WriteSeconds = 30;
    /// Request line and headers together, in bytes, and the number of header fields (431 over).
    size_t MaxHeaderBytes = 16 * 1024;
    size_t MaxHeaderCount = 100;
    /// Requests served on one keep-alive connection before it is closed.
    int KeepAliveMaxCount = 100000;

    /// The handler threads these limits ask for: WorkerThreads, or four per usable core.
    int HandlerThreads() const;
};

}  // namespace backend
