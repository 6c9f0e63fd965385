/*
 * Reads typed members out of a JSON object and checks their type and limits. A failed read returns
 * nullopt and leaves a message in _problem, so a caller can read several members first and then
 * test them together. The object is held by reference and must outlive the reader.
 */
#include "server/functions/Arguments.h"

namespace backend {

Arguments::Arguments(const nlohmann::json& data) : _data(data) {}

void Arguments::Fail(const char* key, const char* what) {
    // Later problems are dropped, so the message names the first bad member in the order the
    // caller read them.
    if (_problem.empty()) _problem = std::string("\"") + key + "\" " + what;
}

bool Arguments::Has(const char* key) const { return _data.contains(key); }

std::optional<std::string> Arguments::String(const char* key, size_t maxLength) {
    auto it = _data.find(key);
    if (it == _data.end() || !it->is_string()) {
        Fail(key, "must be a string");
        return std::nullopt;
    }
    const auto& text = it->get_ref<const std::string&>();
    if (text.size() > maxLength) {
        Fail(key, "is too long");
        return std::nullopt;
    }
    return text;
}

std::optional<int64_t> Arguments::Integer(const char* key, int64_t min, int64_t max) {
    auto it = _data.find(key);
    // Whole-valued doubles are accepted: some clients send every number as a double.
    if (it == _data.end() || !it->is_number()) {
        Fail(key, "must be an integer");
        return std::nullopt;
    }
    int64_t value = 0;
    if (it->is_number_integer()) {
        value = it->get<int64_t>();
    } else {
        double number = it->get<double>();
        if (!(number > -9.0e18 && number < 9.0e18)) {  // also catches NaN; keeps the cast defined
            Fail(key, "is out of range");
            return std::nullopt;
        }
        if (number != static_cast<double>(static_cast<int64_t>(number))) {
            Fail(key, "must be an integer");
            return std::nullopt;
        }
        value = static_cast<int64_t>(number);
    }
    // get<int64_t>() wraps an unsigned value above INT64_MAX to a negative one, which could pass a
    // low min; max + 1 forces the range error and needs max below INT64_MAX.
    if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) value = max + 1;
    if (value < min || value > max) {
        Fail(key, "is out of range");
        return std::nullopt;
    }
    return value;
}

std::optional<bool> Arguments::Bool(const char* key, bool fallback) {
    auto it = _data.find(key);
    // Only an absent key gives the fallback; an explicit null is an error.
    if (it == _data.end()) return fallback;
    if (!it->is_boolean()) {
        Fail(key, "must be a boolean");
        return std::nullopt;
    }
    return it->get<bool>();
}

}  // namespace backend
