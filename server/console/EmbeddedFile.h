#pragma once

#include <string_view>
#include <vector>

namespace backend {

/// A file compiled into the program (the console's page, script and styles, from
/// server/console/assets by a CMake step).
struct EmbeddedFile {
    std::string_view Name;
    std::string_view Content;

    /// Every file of the console.
    static const std::vector<EmbeddedFile>& ConsoleFiles();
    /// The console's file of that name; nullptr when there is none.
    static const EmbeddedFile* FindConsoleFile(std::string_view name);
};

}  // namespace backend
