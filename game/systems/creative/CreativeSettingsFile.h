#pragma once

#include <filesystem>
#include <string>

namespace ringfort {

class CreativeController;

/// Reads a recording set-up (a JSON object of CreativeController's field names) onto the
/// controller. Absent fields keep their values; a field of the wrong type or an unknown field is
/// an error naming it, and then nothing is changed.
class CreativeSettingsFile {
public:
    static bool Load(const std::filesystem::path& path, CreativeController& controller, std::string& error);
    static bool Apply(const std::string& jsonText, const std::string& source, CreativeController& controller,
                      std::string& error);
};

}  // namespace ringfort
