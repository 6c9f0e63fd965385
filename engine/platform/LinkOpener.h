#pragma once

#include <functional>
#include <string>

namespace ringfort {

/// Opens a web page or an app link in the system's handler. Without a window (headless runs,
/// tests) nothing is launched; the link is only remembered. The last link and the handler
/// belong to the calling thread, like the engine that runs there.
class LinkOpener {
public:
    /// Opens url; false when the system refused it or there is no window to open it from.
    static bool Open(const std::string& url);
    /// The last link asked for.
    static const std::string& LastOpened() { return _last; }
    /// Replaces the system handler (tests, tools); empty restores it.
    static void SetHandler(std::function<bool(const std::string&)> handler) { _handler = std::move(handler); }

private:
    static inline thread_local std::string _last;
    static inline thread_local std::function<bool(const std::string&)> _handler;
};

}  // namespace ringfort
