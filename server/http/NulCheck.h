#pragma once

#include <nlohmann/json.hpp>

namespace backend {

/// Finds NUL characters in parsed JSON. PostgreSQL text cannot hold one (libpq cuts the value
/// there, so "a\u0000b" would be stored as "a"), and no field of this API needs one, so requests
/// holding one are refused before anything reads them.
class NulCheck {
public:
    /// True when any string or member name anywhere in value holds a NUL.
    static bool Anywhere(const nlohmann::json& value);
};

}  // namespace backend
