#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace backend {

/// Typed reading of a function's "data" object; the first problem is kept for the error message.
class Arguments {
public:
    /// Reads from data (a JSON object).
    explicit Arguments(const nlohmann::json& data);
    /// A string member no longer than maxLength; nullopt (and an error) when absent or mistyped.
    std::optional<std::string> String(const char* key, size_t maxLength);
    /// An integer member within [min, max].
    std::optional<int64_t> Integer(const char* key, int64_t min, int64_t max);
    /// A bool member, or fallback when absent.
    std::optional<bool> Bool(const char* key, bool fallback);
    /// True when the key is present (any type, null included).
    bool Has(const char* key) const;
    /// The first problem met, e.g. "\"point\" must be an integer".
    const std::string& Problem() const { return _problem; }

private:
    void Fail(const char* key, const char* what);

    const nlohmann::json& _data;
    std::string _problem;
};

}  // namespace backend
