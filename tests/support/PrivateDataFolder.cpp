// Every test program gets a player data folder of its own, made before any test runs and removed
// at exit, so code that falls back to the player's folder (preferences, profile, analytics
// files) never reads or writes the real one in the user's home, and tests running side by side
// never see each other's files.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

class PrivateDataFolder {
public:
    PrivateDataFolder() {
        if (std::getenv("RINGFORT_DATA_DIR") != nullptr) return;  // a caller chose one
        std::string pattern = (std::filesystem::temp_directory_path() / "ringfort-test-data-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return;
        _folder = pattern;
        _owner = ::getpid();
        ::setenv("RINGFORT_DATA_DIR", pattern.c_str(), 1);
    }
    ~PrivateDataFolder() {
        if (_folder.empty() || ::getpid() != _owner) return;  // a forked child leaves it to its parent
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    PrivateDataFolder(const PrivateDataFolder&) = delete;
    PrivateDataFolder& operator=(const PrivateDataFolder&) = delete;

private:
    std::filesystem::path _folder;
    pid_t _owner = 0;
};

const PrivateDataFolder folder;

}  // namespace
