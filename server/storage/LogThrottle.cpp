/*
 * Limits error lines on stderr with one window per kind, all guarded by one mutex. Error asks a
 * process-wide throttle whether the line may go out, then flattens the message to a single line
 * and adds the number held back.
 */
#include "server/storage/LogThrottle.h"

#include <chrono>
#include <cstdio>

namespace backend {
namespace {

constexpr int LINES = 5;
constexpr int64_t INTERVAL_MILLIS = 10000;

int64_t SteadyMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// libpq's messages end in a newline and may hold several lines.
std::string OneLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return text;
}

}  // namespace

LogThrottle::LogThrottle(int lines, int64_t intervalMillis) : _lines(lines), _interval(intervalMillis) {}

bool LogThrottle::Admit(const std::string& kind, int64_t nowMillis, long long& suppressed) {
    std::lock_guard<std::mutex> lock(_mutex);
    Window& window = _windows[kind];
    // A window opens with the first line after the old one expired, not on a fixed grid.
    // Suppressed is left alone here so the count reaches the next line written: of 8 lines in one
    // window 5 appear, and the first line of a later window reports 3.
    if (nowMillis - window.Start >= _interval) {
        window.Start = nowMillis;
        window.Written = 0;
    }
    if (window.Written >= _lines) {
        ++window.Suppressed;
        return false;
    }
    ++window.Written;
    suppressed = window.Suppressed;
    window.Suppressed = 0;
    return true;
}

void LogThrottle::Error(const char* kind, const std::string& message) {
    static LogThrottle throttle(LINES, INTERVAL_MILLIS);
    long long suppressed = 0;
    if (!throttle.Admit(kind, SteadyMillis(), suppressed)) return;
    if (suppressed > 0)
        std::fprintf(stderr, "%s (%lld more like it not shown)\n", OneLine(message).c_str(), suppressed);
    else
        std::fprintf(stderr, "%s\n", OneLine(message).c_str());
}

}  // namespace backend
