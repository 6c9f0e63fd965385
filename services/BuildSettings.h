#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ringfort {

/// The build's settings: a flat JSON object of names to texts in data/build_settings.json, each
/// overridable by the environment variable RINGFORT_<NAME IN UPPER SNAKE CASE>
/// ("LegacySettingsSalt" -> RINGFORT_LEGACY_SETTINGS_SALT). Account ids, hosts and keys live here,
/// never in code.
class BuildSettings {
public:
    /// Name of the file in the data source folder.
    static constexpr const char* FILE_NAME = "build_settings.json";

    /// Reads a settings file; false (keeping what was loaded before) when it cannot be read
    /// or is not a flat object, with the reason in Error().
    bool Load(const std::filesystem::path& file);
    /// Sets one value in memory (tests, tools).
    void Set(std::string name, std::string value);
    /// The value of name: the environment override, else the file's, else nothing.
    std::optional<std::string> Get(std::string_view name) const;
    /// The value of name or fallback.
    std::string GetOr(std::string_view name, std::string_view fallback) const;
    /// Why the last Load failed.
    const std::string& Error() const { return _error; }

    /// The environment variable that overrides name.
    static std::string EnvironmentName(std::string_view name);
    /// The player's data folder (saves, preferences, reported events): the one named by
    /// RINGFORT_DATA_DIR (the program sets it from its flags), else the data folder's default;
    /// created when missing.
    static std::filesystem::path PlayerDataFolder();
    /// The settings of this process, loaded on first use from data/build_settings.json of the
    /// source tree, or from the file named by RINGFORT_BUILD_SETTINGS.
    static BuildSettings& Main();

private:
    std::map<std::string, std::string, std::less<>> _values;
    std::string _error;
};

}  // namespace ringfort
