// The preference file as it lies on disk: loaded, read by every type, the sound settings read
// from it (plain, or deciphered as an old build wrote them), saved, and the property that a saved file loads back with the same values.
#include "tests/fuzz/FuzzInput.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/Prefs.h"
#include "game/rules/profile/EncryptionHelper.h"
#include "game/rules/profile/Settings.h"

#include <filesystem>
#include <unistd.h>

using namespace ringfort;

namespace {

// A folder of the process's own in memory when there is one, so that the file writes of every
// run stay off the disk.
std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path base =
            std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        auto path = base / ("ringfort-prefs-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

void Clear(const std::filesystem::path& folder) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        std::filesystem::remove(entry, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    const auto folder = Folder();
    Clear(folder);
    const auto path = folder / "prefs.json";
    if (!AtomicFile(path).Write(fuzz::Text(data, size))) return 0;
    Prefs prefs(path);
    for (const char* key : {"settings", "settings_hash", "volume", "tutorial", ""}) {
        std::string text = prefs.GetString(key, "");
        (void)prefs.GetInt(key, -1);
        (void)prefs.GetFloat(key, -1.0f);
        (void)Settings::FromJson(text);
    }
    (void)Settings::FromJson(fuzz::Text(data, size));
    if (auto plain = EncryptionHelper::Decrypt(prefs.GetString("settings", ""), "fuzz pass phrase", "fuzzsalt"))
        (void)Settings::FromJson(*plain);
    prefs.SetInt("fuzz_int", int(size));
    if (!prefs.Save()) return 0;
    Prefs reloaded(path);
    if (!reloaded.LastLoadProblem().empty()) fuzz::Broken("a saved preference file loads without a problem");
    for (const char* key : {"settings", "settings_hash", "volume", "tutorial", "fuzz_int"}) {
        if (reloaded.GetString(key, "-") != prefs.GetString(key, "-") ||
            reloaded.GetInt(key, -1) != prefs.GetInt(key, -1))
            fuzz::Broken("a saved preference file loads back the same values");
    }
    return 0;
}
