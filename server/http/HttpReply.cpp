/*
 * Writes JSON answers and reads JSON requests without throwing on malformed text. ParseObject
 * builds on ParseJson, whose discarded value stands for every kind of refusal.
 */
#include "server/http/HttpReply.h"

#include "engine/io/JsonNesting.h"

using ringfort::JsonNesting;

namespace backend {

void HttpReply::Json(httplib::Response& res, int status, const nlohmann::json& body) {
    res.status = status;
    // Replace invalid UTF-8 rather than throw: input echoed back must never take a worker down.
    res.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json");
}

nlohmann::json HttpReply::ParseJson(const std::string& body) {
    // Depth is checked on the raw text, before the parser builds a document that would have to be
    // freed by recursion.
    if (!JsonNesting::Within(body, MAX_JSON_DEPTH)) return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(body, nullptr, false);
}

std::optional<nlohmann::json> HttpReply::ParseObject(const std::string& body) {
    nlohmann::json parsed = ParseJson(body);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

// A caller cannot tell a missing member from an empty string.
std::string HttpReply::StringField(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return {};
    return it->get<std::string>();
}

}  // namespace backend
