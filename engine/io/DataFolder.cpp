/*
 * Picks the folder for the game's data and creates it on demand. Both constructors pass through
 * Resolve, which only computes a path and does not touch the disk; Create must run before files
 * are written there. When no location can be found, _path stays empty and _lastError holds the
 * reason.
 */
#include "engine/io/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace ringfort {

namespace fs = std::filesystem;

namespace {

constexpr mode_t OWNER_ONLY_FOLDER = 0700;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and one set to nothing both come back empty, and Resolve treats them
    // alike.
    return value ? value : "";
}

// The account's home from the password database, for processes started without $HOME.
std::string AccountHome() {
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

}  // namespace

DataFolder::DataFolder(fs::path explicitFolder) {
    std::string home = Environment("HOME");
    Resolve(std::move(explicitFolder), Environment("XDG_DATA_HOME"), home.empty() ? AccountHome() : home);
}

DataFolder::DataFolder(fs::path explicitFolder, std::string xdgDataHome, std::string home) {
    Resolve(std::move(explicitFolder), xdgDataHome, home);
}

void DataFolder::Resolve(fs::path explicitFolder, const std::string& xdgDataHome, const std::string& home) {
    if (!explicitFolder.empty()) {
        _path = std::move(explicitFolder);
    } else if (!xdgDataHome.empty() && fs::path(xdgDataHome).is_absolute()) {
        // Relative values are invalid by the base-directory rules and are ignored.
        _path = fs::path(xdgDataHome) / APP_FOLDER;
    } else if (!home.empty()) {
        _path = fs::path(home) / ".local" / "share" / APP_FOLDER;
    } else {
        _lastError = "no data folder: neither XDG_DATA_HOME nor a home folder is known";
    }
}

bool DataFolder::Create() {
    // Keeps the message that Resolve stored.
    if (_path.empty()) return false;
    std::vector<fs::path> missing;
    std::error_code error;
    // Walks up to the nearest existing ancestor. If only /home/a exists,
    // /home/a/.local/share/ringfort collects ringfort, share and .local.
    for (fs::path at = _path; !at.empty() && !fs::exists(at, error); at = at.parent_path()) {
        missing.push_back(at);
        // The root is its own parent, so without this the walk would not end.
        if (at == at.parent_path()) break;
    }
    // Backwards, so that each parent exists before its child.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), OWNER_ONLY_FOLDER) == 0) {
            // The umask may have taken owner bits away.
            ::chmod(it->c_str(), OWNER_ONLY_FOLDER);
        } else if (errno != EEXIST) {
            _lastError = "cannot create " + it->string() + ": " + std::strerror(errno);
            return false;
        }
    }
    // The steps above also pass when a plain file sits at the path; this catches it.
    if (!fs::is_directory(_path, error)) {
        _lastError = _path.string() + " exists but is not a folder";
        return false;
    }
    return true;
}

}  // namespace ringfort
