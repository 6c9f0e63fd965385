/*
 * Finds an embedded console file by exact, case-sensitive name, scanning the list.
 */
#include "server/console/EmbeddedFile.h"

namespace backend {

const EmbeddedFile* EmbeddedFile::FindConsoleFile(std::string_view name) {
    for (const auto& file : ConsoleFiles())
        if (file.Name == name) return &file;
    return nullptr;
}

}  // namespace backend
