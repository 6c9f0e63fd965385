#pragma once

#include <cstddef>
#include <functional>
#include <regex>
#include <string>
#include <unordered_map>
#include <vector>

#include <httplib.h>

namespace backend {

/// The routes of the server: method and path to handler, the body a route accepts and where its
/// handler runs. Filled before serving starts, then only read.
class RequestRouter {
public:
    /// Handler of one request (the request and answer records of the HTTP library the routes use).
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    /// Handlers that may wait (database, password hashes) run on the worker pool; handlers that
    /// never wait answer on the event loop, saving two thread hand-offs.
    enum class Runs { OnWorkers, OnEventLoop };

    struct Route {
        Handler Handle;
        size_t MaxBody = 0;
        Runs Where = Runs::OnWorkers;
    };

    /// Adds a route; a pattern holding regular-expression characters is matched as one, after
    /// every literal path (literal paths are looked up first, patterns in the order added).
    void Add(const std::string& method, const std::string& pattern, Route route);
    /// The route for method and decoded path, or nullptr; matches receives a pattern's groups.
    const Route* Find(const std::string& method, const std::string& path, std::smatch& matches) const;

private:
    struct PatternRoute {
        std::string Method;
        std::regex Pattern;
        Route Target;
    };

    std::unordered_map<std::string, Route> _literal;  // keyed "METHOD path"
    std::vector<PatternRoute> _patterns;
};

}  // namespace backend
