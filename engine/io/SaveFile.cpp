/*
 * Keeps all records in one JSON object that mirrors the file. Lookups read only this memory, while
 * a changed record makes the whole object be written again. The byte conversions turn single
 * records into JSON text and back without touching the file.
 */
#include "engine/io/SaveFile.h"

#include "engine/io/Json.h"

namespace ringfort {

using nlohmann::ordered_json;

SaveFile::SaveFile(std::filesystem::path path) : _file(std::move(path)) {
    auto loaded = _file.Load();
    _records = std::move(loaded.Object);
    _loadProblem = std::move(loaded.Problem);
}

bool SaveFile::Save(std::string_view key, const ordered_json& record) {
    // Memory changes before the write, so after a failed write the new record is still returned by
    // Load and goes out with the next successful write.
    _records[std::string(key)] = record;
    return _file.Save(_records);
}

std::optional<ordered_json> SaveFile::Load(std::string_view key) const {
    auto found = _records.find(key);
    if (found == _records.end()) return std::nullopt;
    return *found;
}

bool SaveFile::HasKey(std::string_view key) const { return _records.contains(key); }

bool SaveFile::DeleteKey(std::string_view key) {
    if (_records.erase(std::string(key)) == 0) return true;
    return _file.Save(_records);
}

std::optional<std::string> SaveFile::ToBytes(std::string_view key) const {
    auto found = _records.find(key);
    if (found == _records.end()) return std::nullopt;
    // The file is written compactly, so this is the record's text in it.
    return Json::Dump(*found);
}

std::optional<ordered_json> SaveFile::FromBytes(std::string_view bytes) {
    std::string ignored;
    return FromBytes(bytes, ignored);
}

std::optional<ordered_json> SaveFile::FromBytes(std::string_view bytes, std::string& error) {
    auto parsed = Json::Parse(bytes, "record bytes");
    if (!parsed.Ok) {
        // Set only on failure; after a success the caller's string keeps its old content.
        error = parsed.Error;
        return std::nullopt;
    }
    return std::move(parsed.Value);
}

}  // namespace ringfort
