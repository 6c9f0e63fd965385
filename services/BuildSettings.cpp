/*
 * Looks up named texts, with the environment taking precedence over the map that Load or Set
 * filled. Main builds the process-wide instance from one file, while Get turns a name into its
 * variable with EnvironmentName and reads that variable at each call. A changed variable therefore
 * shows at once, but a changed file needs another Load.
 */
#include "services/BuildSettings.h"

#include "engine/io/DataFolder.h"
#include "engine/io/Json.h"

#include <cctype>
#include <cstdlib>
#include <iostream>
#include "SourceDir.h"

namespace ringfort {

bool BuildSettings::Load(const std::filesystem::path& file) {
    auto parsed = Json::ReadFile(file, Json::Keys::RejectDuplicates);
    if (!parsed.Ok) {
        _error = parsed.Error;
        return false;
    }
    if (!parsed.Value.is_object()) {
        _error = file.string() + ": the settings must be one JSON object";
        return false;
    }
    // Collected in a local map and moved into _values at the end, so a bad entry halfway leaves
    // the earlier settings intact.
    std::map<std::string, std::string, std::less<>> values;
    for (const auto& [name, value] : parsed.Value.items()) {
        if (!value.is_string()) {
            _error = file.string() + ": setting \"" + name + "\" must be text";
            return false;
        }
        values[name] = value.get<std::string>();
    }
    _values = std::move(values);
    _error.clear();
    return true;
}

void BuildSettings::Set(std::string name, std::string value) { _values[std::move(name)] = std::move(value); }

std::optional<std::string> BuildSettings::Get(std::string_view name) const {
    if (const char* overridden = std::getenv(EnvironmentName(name).c_str())) return std::string(overridden);
    auto found = _values.find(name);
    if (found == _values.end()) return std::nullopt;
    return found->second;
}

std::string BuildSettings::GetOr(std::string_view name, std::string_view fallback) const {
    return Get(name).value_or(std::string(fallback));
}

std::string BuildSettings::EnvironmentName(std::string_view name) {
    std::string result = "RINGFORT_";
    for (size_t i = 0; i < name.size(); ++i) {
        auto c = static_cast<unsigned char>(name[i]);
        // An underscore goes before a capital that follows a small letter, or that ends a run of
        // capitals and precedes a small letter: HTTPServer becomes HTTP_SERVER. A digit opens no
        // word, so Level2Boss becomes LEVEL2BOSS.
        bool wordStart = i > 0 && std::isupper(c) &&
                         (std::islower(static_cast<unsigned char>(name[i - 1])) ||
                          (i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1])) &&
                           std::isupper(static_cast<unsigned char>(name[i - 1]))));
        if (wordStart) result += '_';
        result += static_cast<char>(std::isalnum(c) ? std::toupper(c) : '_');
    }
    return result;
}

std::filesystem::path BuildSettings::PlayerDataFolder() {
    const char* named = std::getenv("RINGFORT_DATA_DIR");
    DataFolder folder(named ? std::filesystem::path(named) : std::filesystem::path());
    // A failure is logged and the path is returned all the same, so the folder may not exist.
    if (!folder.Create()) std::cerr << "data folder: " << folder.LastError() << '\n';
    return folder.Path();
}

BuildSettings& BuildSettings::Main() {
    // A failed load leaves the map empty; environment overrides still answer.
    static BuildSettings settings = [] {
        BuildSettings loaded;
        std::filesystem::path file = std::filesystem::path(RINGFORT_SOURCE_DIR) / "data" / FILE_NAME;
        if (const char* path = std::getenv("RINGFORT_BUILD_SETTINGS")) file = path;
        if (!loaded.Load(file)) std::cerr << "build settings: " << loaded.Error() << '\n';
        return loaded;
    }();
    return settings;
}

}  // namespace ringfort
