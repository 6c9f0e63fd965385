#pragma once

#include <optional>
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace backend {

/// JSON in and out of httplib requests.
class HttpReply {
public:
    /// Sets status and a JSON body.
    static void Json(httplib::Response& res, int status, const nlohmann::json& body);
    /// The body parsed as a JSON object; nullopt when it is not one.
    static std::optional<nlohmann::json> ParseObject(const std::string& body);
    /// The string member key of object, "" when absent or not a string.
    static std::string StringField(const nlohmann::json& object, const char* key);
};

}  // namespace backend
