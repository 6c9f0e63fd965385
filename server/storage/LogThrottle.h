#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace backend {

/// Lets a few lines of each kind through per interval and counts the rest, so an outage that
/// fails every request logs a handful of lines and a count instead of one line per request.
class LogThrottle {
public:
    /// lines of one kind per intervalMillis.
    LogThrottle(int lines, int64_t intervalMillis);
    /// True when a line of kind may be written at nowMillis; suppressed then tells how many of
    /// that kind were held back since the last one written.
    bool Admit(const std::string& kind, int64_t nowMillis, long long& suppressed);

    /// Writes message to stderr through the process's throttle (5 lines per
    /// kind per 10 s), on one line, with the count of lines held back before it.
    static void Error(const char* kind, const std::string& message);

private:
    struct Window {
        int64_t Start = 0;
        int Written = 0;
        long long Suppressed = 0;
    };

    int _lines;
    int64_t _interval;
    std::mutex _mutex;
    // Kinds are fixed texts of the program (a call site, a statement name), so this stays small.
    std::map<std::string, Window> _windows;
};

}  // namespace backend
