#pragma once

#include <filesystem>
#include <string>

namespace ringfort {

/// The folder holding the player's profile, preferences and logs: the explicit folder when one
/// is given, else $XDG_DATA_HOME/ringfort, else ~/.local/share/ringfort.
class DataFolder {
public:
    /// Resolves the folder from the process environment.
    explicit DataFolder(std::filesystem::path explicitFolder = {});
    /// Resolves the folder from the given environment values (empty meaning unset).
    DataFolder(std::filesystem::path explicitFolder, std::string xdgDataHome, std::string home);

    /// The folder; empty when no home could be found.
    const std::filesystem::path& Path() const { return _path; }
    /// A file inside the folder.
    std::filesystem::path File(const std::string& name) const { return _path / name; }
    /// Creates the folder and any missing parents, each owner-only; true when it exists as a folder.
    bool Create();
    /// Why Create failed, or why no folder could be resolved.
    const std::string& LastError() const { return _lastError; }

    /// Name of the game's folder under the data home.
    static constexpr const char* APP_FOLDER = "ringfort";

private:
    void Resolve(std::filesystem::path explicitFolder, const std::string& xdgDataHome, const std::string& home);

    std::filesystem::path _path;
    std::string _lastError;
};

}  // namespace ringfort
