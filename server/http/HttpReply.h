#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace backend {

/// JSON in and out of httplib requests.
class HttpReply {
public:
    /// Deepest nesting of arrays and objects accepted in a request: no request of the game nests
    /// past a handful, and a parsed document is written and freed by recursion.
    static constexpr size_t MAX_JSON_DEPTH = 64;

    /// Sets status and a JSON body.
    static void Json(httplib::Response& res, int status, const nlohmann::json& body);
    /// The body parsed; a discarded value when it is not JSON or nests deeper than MAX_JSON_DEPTH.
    static nlohmann::json ParseJson(const std::string& body);
    /// The body parsed as a JSON object; nullopt when it is not one (or nests too deep).
    static std::optional<nlohmann::json> ParseObject(const std::string& body);
    /// The string member key of object, "" when absent or not a string.
    static std::string StringField(const nlohmann::json& object, const char* key);
};

}  // namespace backend
