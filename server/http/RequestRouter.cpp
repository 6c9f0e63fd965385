/*
 * Add sorts routes into a hash map of literal paths and an ordered list of regular expressions,
 * and Find tries them in that order.
 */
#include "server/http/RequestRouter.h"

namespace backend {
namespace {

// A dot alone does not make a pattern, so "/a.b" stays literal.
bool IsPattern(const std::string& pattern) { return pattern.find_first_of("[](){}*+?|^$\\") != std::string::npos; }

std::string Key(const std::string& method, const std::string& path) { return method + ' ' + path; }

}  // namespace

void RequestRouter::Add(const std::string& method, const std::string& pattern, Route route) {
    if (IsPattern(pattern))
        _patterns.push_back({method, std::regex(pattern), std::move(route)});
    else
        _literal[Key(method, pattern)] = std::move(route);
}

const RequestRouter::Route* RequestRouter::Find(const std::string& method, const std::string& path,
                                                std::smatch& matches) const {
    // A literal hit returns with matches untouched. A pattern must match the whole path, and
    // matches then points into path, which has to outlive it.
    auto it = _literal.find(Key(method, path));
    if (it != _literal.end()) return &it->second;
    for (const auto& entry : _patterns)
        if (entry.Method == method && std::regex_match(path, matches, entry.Pattern)) return &entry.Target;
    return nullptr;
}

}  // namespace backend
