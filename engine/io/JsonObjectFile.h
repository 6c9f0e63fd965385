#pragma once

#include "engine/io/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace ringfort {

/// A JSON object kept in one file through AtomicFile. Loading never loses data: a file that
/// cannot be used is renamed aside and the previous good copy is used in its place.
class JsonObjectFile {
public:
    /// What loading found. Problem is empty when the file was fine or simply did not exist yet.
    struct LoadResult {
        nlohmann::ordered_json Object = nlohmann::ordered_json::object();
        bool FromBackup = false;
        std::string Problem;
    };

    /// Refers to the file at path.
    explicit JsonObjectFile(std::filesystem::path path);

    /// Reads the object, recovering from a damaged or missing file as described above.
    LoadResult Load();
    /// Writes the object compactly; false (see LastError) when it could not be written.
    bool Save(const nlohmann::ordered_json& object);
    /// Why the last Save failed.
    const std::string& LastError() const { return _file.LastError(); }
    /// Path of the file.
    const std::filesystem::path& Path() const { return _file.Path(); }

private:
    LoadResult LoadBackup(std::string problem);
    std::string MoveAside(bool backup);

    AtomicFile _file;
};

}  // namespace ringfort
