#pragma once

#include "engine/io/JsonObjectFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ringfort {

/// Keyed records in one file: a JSON object of key -> record, fields by name in their order.
/// Every Save and DeleteKey writes the whole file at once through AtomicFile.
/// Not synchronised: use it from one thread (the main thread).
class SaveFile {
public:
    /// Loads the file at path; a damaged file is kept aside and the previous copy used (see LastLoadProblem).
    explicit SaveFile(std::filesystem::path path);

    /// Stores record under key and writes the file; false when writing failed (see LastError).
    bool Save(std::string_view key, const nlohmann::ordered_json& record);
    /// The record under key.
    std::optional<nlohmann::ordered_json> Load(std::string_view key) const;
    /// Whether a record is stored under key.
    bool HasKey(std::string_view key) const;
    /// Removes key and writes the file; true also when there was no such key.
    bool DeleteKey(std::string_view key);

    /// The record under key as bytes, exactly as it is written in the file.
    std::optional<std::string> ToBytes(std::string_view key) const;
    /// A record from bytes made by ToBytes; nullopt when they are not a JSON value.
    static std::optional<nlohmann::ordered_json> FromBytes(std::string_view bytes);
    /// Record from bytes as FromBytes does, with the reason when they cannot be read.
    static std::optional<nlohmann::ordered_json> FromBytes(std::string_view bytes, std::string& error);

    /// What loading had to recover from, naming the files; empty when the file was fine or absent.
    const std::string& LastLoadProblem() const { return _loadProblem; }
    /// Why the last write failed.
    const std::string& LastError() const { return _file.LastError(); }
    /// Path of the file.
    const std::filesystem::path& Path() const { return _file.Path(); }

private:
    JsonObjectFile _file;
    nlohmann::ordered_json _records;
    std::string _loadProblem;
};

}  // namespace ringfort
