#pragma once

#include <string>

#include "server/ServerSettings.h"

namespace backend {

/// Reads settings from a JSON config file and the remote tuning file.
class ServerSettingsFile {
public:
    /// Applies every known member of the JSON object text; false with error set on a bad member.
    static bool Apply(const std::string& jsonText, ServerSettings& settings, std::string& error);
    /// Loads the file at path and applies it; false with error naming the file on failure.
    static bool ApplyFile(const std::string& path, ServerSettings& settings, std::string& error);
    /// Takes the values the server shares with the game (the hash prefix) from its build settings file.
    static bool LoadBuildSettings(const std::string& path, ServerSettings& settings, std::string& error);
    /// Loads a remote tuning file (an object keyed by tuning key) into settings.RemoteTuning.
    static bool LoadTuningFile(const std::string& path, ServerSettings& settings, std::string& error);
};

}  // namespace backend
