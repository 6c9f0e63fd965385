#include "engine/io/Prefs.h"

#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>

using nlohmann::ordered_json;

Prefs::Prefs(std::filesystem::path path) : _file(std::move(path)) {
    auto loaded = _file.Load();
    _values = std::move(loaded.Object);
    _loadProblem = std::move(loaded.Problem);
    if (!_loadProblem.empty())
        std::cerr << "Preferences: " << _loadProblem << std::endl;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    _values[std::string(key)] = std::string(value);
}

void Prefs::SetInt(std::string_view key, int value) {
    _values[std::string(key)] = value;
}

bool Prefs::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value))
        return false;
    // Stored as a double so the float comes back bit for bit.
    _values[std::string(key)] = double(value);
    return true;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
    const ordered_json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

int Prefs::GetInt(std::string_view key, int fallback) const {
    const ordered_json* value = Find(key);
    if (!value || !value->is_number_integer())
        return fallback;
    if (value->is_number_unsigned())
        return value->get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max()) ? value->get<int>() : fallback;
    auto n = value->get<int64_t>();
    bool fits = n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
    return fits ? int(n) : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
    const ordered_json* value = Find(key);
    // A number beyond float range would become infinity, which SetFloat itself refuses to store.
    if (!value || !value->is_number() || !(std::fabs(value->get<double>()) <= double(std::numeric_limits<float>::max())))
        return fallback;
    return value->get<float>();
}

bool Prefs::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void Prefs::DeleteKey(std::string_view key) {
    _values.erase(std::string(key));
}

void Prefs::DeleteAll() {
    _values = ordered_json::object();
}

bool Prefs::Save() {
    return _file.Save(_values);
}

const ordered_json* Prefs::Find(std::string_view key) const {
    auto found = _values.find(key);
    return found == _values.end() ? nullptr : &*found;
}
