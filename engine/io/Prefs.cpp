/*
 * Holds preferences as one JSON object in memory and copies them to disk on request. The
 * constructor fills the object from the file, setters and deletes change only memory, and nothing
 * reaches the file until Save hands over the whole object. Getters look the key up through FindIn
 * and check the stored JSON type, and for numbers the range, before converting, so a mismatch
 * gives the fallback instead of an exception.
 */
#include "engine/io/Prefs.h"

#include "engine/io/JsonObjectFile.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>

namespace ringfort {

using nlohmann::ordered_json;

namespace {

const ordered_json* FindIn(const ordered_json& values, std::string_view key) {
    auto found = values.find(key);
    return found == values.end() ? nullptr : &*found;
}

}  // namespace

struct Prefs::Store {
    explicit Store(std::filesystem::path path) : File(std::move(path)) {}

    JsonObjectFile File;
    ordered_json Values;
};

Prefs::Prefs(std::filesystem::path path) : _store(std::make_unique<Store>(std::move(path))) {
    auto loaded = _store->File.Load();
    _store->Values = std::move(loaded.Object);
    _loadProblem = std::move(loaded.Problem);
    if (!_loadProblem.empty()) std::cerr << "Preferences: " << _loadProblem << std::endl;
}

// Defaulted here, where Store is complete, because unique_ptr needs the full type to delete it. A
// move leaves the source with a null _store, so methods that go through _store must not be called
// on it until it is assigned again.
Prefs::~Prefs() = default;
Prefs::Prefs(Prefs&&) noexcept = default;
Prefs& Prefs::operator=(Prefs&&) noexcept = default;

void Prefs::SetString(std::string_view key, std::string_view value) {
    _store->Values[std::string(key)] = std::string(value);
}

void Prefs::SetInt(std::string_view key, int value) { _store->Values[std::string(key)] = value; }

bool Prefs::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) return false;
    // Stored as a double so the float comes back bit for bit.
    _store->Values[std::string(key)] = double(value);
    return true;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
    const ordered_json* value = FindIn(_store->Values, key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

int Prefs::GetInt(std::string_view key, int fallback) const {
    const ordered_json* value = FindIn(_store->Values, key);
    if (!value || !value->is_number_integer()) return fallback;
    // Compared as unsigned first: 18446744073709551615 read as int64_t would become -1 and pass
    // the range check below. 3000000000 is above 2147483647 and gives fallback.
    if (value->is_number_unsigned())
        return value->get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max()) ? value->get<int>() : fallback;
    auto n = value->get<int64_t>();
    bool fits = n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
    return fits ? int(n) : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
    // 1e39 is finite as a double but above the float maximum of about 3.4e38, so it gives
    // fallback.
    const ordered_json* value = FindIn(_store->Values, key);
    // A number beyond float range would become infinity, which SetFloat itself refuses to store.
    if (!value || !value->is_number() ||
        !(std::fabs(value->get<double>()) <= double(std::numeric_limits<float>::max())))
        return fallback;
    return value->get<float>();
}

bool Prefs::HasKey(std::string_view key) const { return FindIn(_store->Values, key) != nullptr; }

void Prefs::DeleteKey(std::string_view key) { _store->Values.erase(std::string(key)); }

// An empty object, not a null value, so a Save straight afterwards still writes an object.
void Prefs::DeleteAll() { _store->Values = ordered_json::object(); }

bool Prefs::Save() { return _store->File.Save(_store->Values); }

const std::string& Prefs::LastError() const { return _store->File.LastError(); }

const std::filesystem::path& Prefs::Path() const { return _store->File.Path(); }

}  // namespace ringfort
