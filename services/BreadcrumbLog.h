#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>

namespace ringfort {

/// The crash reporter's breadcrumbs: the last lines the game left (popups opened and closed,
/// network and advertising events), kept in memory and written beside the save after every
/// line, so the file tells what happened before a crash as well as before a quit.
class BreadcrumbLog {
public:
    /// Lines kept; older ones are forgotten.
    static constexpr std::size_t CAPACITY = 100;
    /// Name of the file in the data folder.
    static constexpr const char* FILE_NAME = "breadcrumbs.log";

    explicit BreadcrumbLog(std::filesystem::path path);

    /// Keeps the line (with the time since start) and rewrites the file.
    void Leave(const std::string& line);
    /// The lines kept, oldest first.
    const std::deque<std::string>& Lines() const { return _lines; }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    std::deque<std::string> _lines;
    bool _failureLogged = false;
};

}  // namespace ringfort
