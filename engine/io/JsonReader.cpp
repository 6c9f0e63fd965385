#include "engine/io/JsonReader.h"

#include "engine/io/Json.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

namespace ringfort {

using nlohmann::ordered_json;

namespace {

constexpr size_t MAX_SHOWN_VALUE = 40;

// A whole number in [low, high], from an integer or an integral floating value.
template <typename Int>
bool WholeNumber(const ordered_json& value, Int& out) {
    constexpr auto low = std::numeric_limits<Int>::min();
    constexpr auto high = std::numeric_limits<Int>::max();
    if (value.is_number_unsigned()) {
        auto n = value.get<uint64_t>();
        if (n > uint64_t(high)) return false;
        out = Int(n);
        return true;
    }
    if (value.is_number_integer()) {
        auto n = value.get<int64_t>();
        if (n < int64_t(low) || n > int64_t(high)) return false;
        out = Int(n);
        return true;
    }
    if (!value.is_number_float()) return false;
    double d = value.get<double>();
    // high + 1 is exact as a double; high itself may not be.
    if (!(d >= double(low) && d < double(high) + 1.0) || std::floor(d) != d) return false;
    out = Int(d);
    return true;
}

template <typename T>
struct Conversion;

template <>
struct Conversion<bool> {
    static constexpr const char* NAME = "true or false";
    static bool From(const ordered_json& value, bool& out) {
        if (!value.is_boolean()) return false;
        out = value.get<bool>();
        return true;
    }
};

template <>
struct Conversion<int> {
    static constexpr const char* NAME = "a 32-bit whole number";
    static bool From(const ordered_json& value, int& out) { return WholeNumber(value, out); }
};

template <>
struct Conversion<int64_t> {
    static constexpr const char* NAME = "a 64-bit whole number";
    static bool From(const ordered_json& value, int64_t& out) { return WholeNumber(value, out); }
};

template <>
struct Conversion<double> {
    static constexpr const char* NAME = "a number";
    static bool From(const ordered_json& value, double& out) {
        if (!value.is_number()) return false;
        out = value.get<double>();
        return true;
    }
};

template <>
struct Conversion<float> {
    static constexpr const char* NAME = "a number within float range";
    static bool From(const ordered_json& value, float& out) {
        double d = 0;
        if (!Conversion<double>::From(value, d) || std::fabs(d) > double(std::numeric_limits<float>::max()))
            return false;
        out = float(d);
        return true;
    }
};

template <>
struct Conversion<std::string> {
    static constexpr const char* NAME = "a string";
    static bool From(const ordered_json& value, std::string& out) {
        if (!value.is_string()) return false;
        out = value.get<std::string>();
        return true;
    }
};

template <>
struct Conversion<ordered_json> {
    static constexpr const char* NAME = "a value";
    static bool From(const ordered_json& value, ordered_json& out) {
        out = value;
        return true;
    }
};

// A bound or value as a reader would write it: "0.01", not the float's exact double.
template <typename T>
std::string NumberText(T value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

const char* TypeNameOf(ordered_json::value_t type) { return ordered_json(type).type_name(); }

}  // namespace

JsonReader::JsonReader(std::string source) : _source(std::move(source)) {}

void JsonReader::SetRecord(std::string record) { _record = std::move(record); }

template <typename T>
T JsonReader::Require(const ordered_json& record, std::string_view field) {
    const ordered_json* value = Find(record, field, true);
    T out{};
    if (value && !Conversion<T>::From(*value, out)) {
        WrongType(field, Conversion<T>::NAME, *value);
        return T{};
    }
    return out;
}

template <typename T>
T JsonReader::Optional(const ordered_json& record, std::string_view field, T fallback) {
    const ordered_json* value = Find(record, field, false);
    if (!value || value->is_null()) return fallback;
    T out{};
    if (!Conversion<T>::From(*value, out)) {
        WrongType(field, Conversion<T>::NAME, *value);
        return fallback;
    }
    return out;
}

template <typename T>
T JsonReader::OptionalWithin(const ordered_json& record, std::string_view field, T fallback, T low, T high) {
    const ordered_json* value = Find(record, field, false);
    if (!value || value->is_null()) return fallback;
    T out{};
    if (!Conversion<T>::From(*value, out)) {
        WrongType(field, Conversion<T>::NAME, *value);
        return fallback;
    }
    // Written so that a value that is not a number (NaN) falls outside too.
    if (!(out >= low && out <= high)) {
        AddError(field,
                 "must be between " + NumberText(low) + " and " + NumberText(high) + ", found " + NumberText(out));
        return fallback;
    }
    return out;
}

template int JsonReader::OptionalWithin<int>(const ordered_json&, std::string_view, int, int, int);
template int64_t JsonReader::OptionalWithin<int64_t>(const ordered_json&, std::string_view, int64_t, int64_t, int64_t);
template float JsonReader::OptionalWithin<float>(const ordered_json&, std::string_view, float, float, float);
template double JsonReader::OptionalWithin<double>(const ordered_json&, std::string_view, double, double, double);

template bool JsonReader::Require<bool>(const ordered_json&, std::string_view);
template int JsonReader::Require<int>(const ordered_json&, std::string_view);
template int64_t JsonReader::Require<int64_t>(const ordered_json&, std::string_view);
template float JsonReader::Require<float>(const ordered_json&, std::string_view);
template double JsonReader::Require<double>(const ordered_json&, std::string_view);
template std::string JsonReader::Require<std::string>(const ordered_json&, std::string_view);
template ordered_json JsonReader::Require<ordered_json>(const ordered_json&, std::string_view);
template bool JsonReader::Optional<bool>(const ordered_json&, std::string_view, bool);
template int JsonReader::Optional<int>(const ordered_json&, std::string_view, int);
template int64_t JsonReader::Optional<int64_t>(const ordered_json&, std::string_view, int64_t);
template float JsonReader::Optional<float>(const ordered_json&, std::string_view, float);
template double JsonReader::Optional<double>(const ordered_json&, std::string_view, double);
template std::string JsonReader::Optional<std::string>(const ordered_json&, std::string_view, std::string);
template ordered_json JsonReader::Optional<ordered_json>(const ordered_json&, std::string_view, ordered_json);

const ordered_json* JsonReader::RequireArray(const ordered_json& record, std::string_view field) {
    return FindTyped(record, field, Container::Array, true);
}

const ordered_json* JsonReader::RequireObject(const ordered_json& record, std::string_view field) {
    return FindTyped(record, field, Container::Object, true);
}

void JsonReader::AddError(std::string_view field, std::string_view message) {
    std::string text = _source + ": ";
    if (!_record.empty()) text += "record \"" + _record + "\": ";
    if (!field.empty()) text += "field \"" + std::string(field) + "\": ";
    _errors.push_back(text + std::string(message));
}

std::string JsonReader::Report() const {
    std::string text;
    for (const auto& error : _errors) text += error + "\n";
    return text;
}

const ordered_json* JsonReader::Find(const ordered_json& record, std::string_view field, bool required) {
    if (!record.is_object()) {
        AddError(field, std::string("the record is not an object but ") + record.type_name());
        return nullptr;
    }
    auto found = record.find(field);
    if (found != record.end()) return &*found;
    if (required) AddError(field, "missing");
    return nullptr;
}

const ordered_json* JsonReader::FindTyped(const ordered_json& record, std::string_view field, Container container,
                                          bool required) {
    auto type = container == Container::Array ? ordered_json::value_t::array : ordered_json::value_t::object;
    const ordered_json* value = Find(record, field, required);
    if (value && value->type() != type) {
        WrongType(field, std::string("an ") + TypeNameOf(type), *value);
        return nullptr;
    }
    return value;
}

void JsonReader::WrongType(std::string_view field, std::string_view expected, const ordered_json& found) {
    std::string shown = Json::Dump(found);
    if (shown.size() > MAX_SHOWN_VALUE) shown = shown.substr(0, MAX_SHOWN_VALUE) + "...";
    AddError(field, "expected " + std::string(expected) + ", found " + found.type_name() + " " + shown);
}

}  // namespace ringfort
