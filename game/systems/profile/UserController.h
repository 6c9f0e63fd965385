#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/math/BigNumber.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/ProfileBackups.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ringfort {

class GameResources;
class SaveFile;

/// Owns the live profile and its local save. The profile is written whole, when a new profile is
/// made, when the app pauses or quits, when a session ends and when a wave of a run ends; the
/// first good save of a day is also kept as that day's backup.
class UserController : public Component {
public:
    /// Raised after the profile's gems changed.
    static inline thread_local Hook<> GemChanged;
    /// Raised after the profile's crowns changed.
    static inline thread_local Hook<> CrownChanged;
    /// Raised after SaveUser wrote the profile to the device (not at quit).
    static inline thread_local Hook<> UserSaved;
    /// Key of the profile record in the save file.
    static constexpr std::string_view CURRENT_USER_KEY = "current_user";
    /// Name of the save file in the data folder.
    static constexpr std::string_view SAVE_FILE_NAME = "profile.save";

    /// Per-session flag of the rating prompt; never saved.
    bool IsRateUsRequestedCurrentSession = false;

    UserController();
    ~UserController() override;

    /// Keeps the save at path instead of the data folder's save file (tests, tools).
    void SetSavePath(std::filesystem::path path);
    /// Whether saves keep the day's backup (on by default; a simulated profile is nobody's progress).
    void SetKeepsBackups(bool keeps) { _keepsBackups = keeps; }
    /// Game data used to unlock a new profile's starting groups (default: the registry's).
    void SetGameResources(const ringfort::GameResources* resources);

    /// Loads the saved profile, or makes, fills and saves a new one when none was ever saved.
    void InitUser();
    /// The live profile (the same object for the whole process).
    User* GetUser();
    /// Writes the whole profile under "current_user"; false when the write failed or no profile
    /// was loaded yet (so a stored profile is never overwritten by defaults).
    bool SaveUser();
    /// Stores the crowns, then raises CrownChanged.
    void SetCrown(BigNumber crown);
    /// Stores the gems, then raises GemChanged.
    void SetGem(int gem);
    /// The save file's bytes of the profile exactly as stored (the cloud upload).
    std::string GetUserByteArray() const;
    /// Overwrites the live profile's fields with those present in bytes; false, changing
    /// nothing, when the bytes do not hold a readable profile.
    bool SetUserData(std::string_view userData);
    /// Makes incoming this device's profile (see PortableProfile::Adopt) and saves it, after the
    /// profile it replaces was kept as today's backup. False, changing nothing, when that backup
    /// or the save could not be written (see LastReplaceProblem).
    bool ReplaceProfile(const User& incoming);
    /// Why the last ReplaceProfile refused.
    const std::string& LastReplaceProblem() const { return _lastReplaceProblem; }
    /// The rolling backups beside the save file.
    ProfileBackups Backups() const;

    /// What went wrong at the last load (a damaged file kept aside, a fallback); "" when nothing.
    const std::string& LastLoadProblem() const { return _lastLoadProblem; }
    /// Where the profile is saved.
    std::filesystem::path SavePath() const;

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    std::optional<User> LoadStoredProfile();
    bool MoveSaveAside(bool current);
    void NoteProblem(const std::string& problem);
    void UnlockStartingGroups();
    const ringfort::GameResources* Resources() const;
    // SaveUser's write, without the saved notice.
    bool WriteProfile();

    User _user;
    std::filesystem::path _savePath;
    std::unique_ptr<SaveFile> _saveFile;
    bool _isLoaded = false;
    bool _keepsBackups = true;
    const ringfort::GameResources* _gameResources = nullptr;
    std::string _lastLoadProblem;
    std::string _lastReplaceProblem;
};

}  // namespace ringfort
