#include "game/systems/profile/UserController.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/Json.h"
#include "engine/io/SaveFile.h"
#include "game/rules/online/Util.h"
#include "game/rules/profile/PortableProfile.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/registry/ControllerManager.h"
#include "services/BuildSettings.h"

#include <algorithm>
#include <iostream>

namespace ringfort {
namespace {

using nlohmann::ordered_json;

// The profile's log: problems with the save are never silent.
void Log(const std::string& line) { std::cerr << "profile: " << line << '\n'; }

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// Whether a workshop group belongs to every player from the start.
bool IsStartingGroup(const WorkshopUpgradeGroupData& group) {
    return StartsWith(group.Name, "000") || StartsWith(group.Name, "Character0");
}

}  // namespace

UserController::UserController() = default;
UserController::~UserController() = default;

void UserController::SetSavePath(std::filesystem::path path) {
    _savePath = std::move(path);
    _saveFile.reset();
}

void UserController::SetGameResources(const ringfort::GameResources* resources) { _gameResources = resources; }

std::filesystem::path UserController::SavePath() const {
    return _savePath.empty() ? BuildSettings::PlayerDataFolder() / SAVE_FILE_NAME : _savePath;
}

void UserController::InitUser() {
    _lastLoadProblem.clear();
    if (auto stored = LoadStoredProfile()) {
        _user = std::move(*stored);
        _isLoaded = true;
        if (_keepsBackups) Backups().KeepDaily(Util::GetUTCNow());
        return;
    }
    _user = User{};
    UnlockStartingGroups();
    _isLoaded = true;
    SaveUser();
}

std::optional<User> UserController::LoadStoredProfile() {
    // The file as it is first; when its profile record is unreadable, that file is kept aside
    // and the previous copy is tried once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        _saveFile = std::make_unique<SaveFile>(SavePath());
        NoteProblem(_saveFile->LastLoadProblem());
        auto record = _saveFile->Load(CURRENT_USER_KEY);
        if (!record) break;
        User user;
        if (user.ReadJson(*record)) return user;
        // The save file reads the current file unless it had to fall back to the previous copy.
        bool fromCurrent = std::filesystem::exists(SavePath());
        NoteProblem((fromCurrent ? SavePath().string() : AtomicFile(SavePath()).BackupPath().string()) +
                    ": the stored profile is not readable");
        if (!MoveSaveAside(fromCurrent) || !fromCurrent) break;
    }
    if (!_lastLoadProblem.empty()) NoteProblem("no readable profile is left; starting a new one");
    _saveFile = std::make_unique<SaveFile>(SavePath());
    return std::nullopt;
}

bool UserController::MoveSaveAside(bool current) {
    AtomicFile file(SavePath());
    auto moved = current ? file.MoveAside() : file.MoveBackupAside();
    if (!moved) {
        NoteProblem(file.LastError());
        return false;
    }
    NoteProblem("kept it as " + moved->string());
    return true;
}

void UserController::NoteProblem(const std::string& problem) {
    if (problem.empty()) return;
    Log(problem);
    if (!_lastLoadProblem.empty()) _lastLoadProblem += "; ";
    _lastLoadProblem += problem;
}

User* UserController::GetUser() { return &_user; }

bool UserController::SaveUser() {
    if (!WriteProfile()) return false;
    UserSaved.Raise();
    return true;
}

bool UserController::WriteProfile() {
    if (!_isLoaded) {
        // Saving before the profile was loaded would overwrite the stored one with defaults.
        Log("not saved: the profile has not been loaded yet");
        return false;
    }
    if (!_saveFile) _saveFile = std::make_unique<SaveFile>(SavePath());
    ordered_json record = _user.ToJson();
    // A record the loader would refuse must never replace a readable one.
    if (User reread; !reread.ReadJson(record)) {
        Log("not saved: the profile's saved form would not read back");
        return false;
    }
    if (!_saveFile->Save(CURRENT_USER_KEY, record)) {
        Log("cannot save: " + _saveFile->LastError());
        return false;
    }
    if (_keepsBackups) Backups().KeepDaily(Util::GetUTCNow());
    return true;
}

ProfileBackups UserController::Backups() const { return ProfileBackups(SavePath()); }

bool UserController::ReplaceProfile(const User& incoming) {
    _lastReplaceProblem.clear();
    if (!_isLoaded) {
        _lastReplaceProblem = "the profile has not been loaded yet";
        return false;
    }
    ProfileBackups backups = Backups();
    if (!backups.Keep(_user, Util::GetUTCNow())) {
        _lastReplaceProblem = "the current profile could not be kept as a backup: " + backups.LastError();
        return false;
    }
    User previous = _user;
    _user = PortableProfile::Adopt(previous, incoming);
    if (!SaveUser()) {
        // The file still holds the previous profile, so the live one goes back to it.
        _user = std::move(previous);
        _lastReplaceProblem = "the new profile could not be saved";
        return false;
    }
    Log("profile replaced; the previous one is kept as a backup");
    CrownChanged.Raise();
    GemChanged.Raise();
    return true;
}

void UserController::SetCrown(BigNumber crown) {
    _user.Crown = crown;
    CrownChanged.Raise();
}

void UserController::SetGem(int gem) {
    _user.Gem = gem;
    GemChanged.Raise();
}

std::string UserController::GetUserByteArray() const {
    // The save file writes its records compactly, so this is the record's text as stored.
    return Json::Dump(_user.ToJson());
}

bool UserController::SetUserData(std::string_view userData) {
    std::string error;
    auto record = SaveFile::FromBytes(userData, error);
    if (!record) {
        Log("profile data not applied: " + error);
        return false;
    }
    if (!_user.ReadJson(*record)) {
        Log("profile data not applied: it is not a readable profile");
        return false;
    }
    return true;
}

void UserController::OnApplicationPause(bool paused) {
    if (paused) SaveUser();
}

// Written without the saved notice: an upload now would hold the exit up, and the next start
// uploads a remembered account's profile anyway.
void UserController::OnApplicationQuit() { WriteProfile(); }

void UserController::UnlockStartingGroups() {
    const ringfort::GameResources* resources = Resources();
    if (!resources) {
        Log("no game data: the new profile starts without workshop groups");
        return;
    }
    auto& unlocked = _user.UnlockedWorkshopUpgradeGroups;
    for (const WorkshopUpgradeGroupData& group : resources->WorkshopUpgradeGroups) {
        if (!IsStartingGroup(group)) continue;
        if (std::find(unlocked.begin(), unlocked.end(), group.Title) != unlocked.end()) continue;
        unlocked.push_back(group.Title);
        for (const WorkshopUpgradeData* upgrade : group.WorkshopUpgradeDatas)
            if (upgrade)
                _user.WorkshopUpgradeDataLevels.try_emplace(std::string(EnumName(upgrade->WorkshopUpgrade)), 0);
    }
}

const ringfort::GameResources* UserController::Resources() const {
    if (_gameResources) return _gameResources;
    return ControllerManager::Instance ? ControllerManager::Instance->GameResources : nullptr;
}

}  // namespace ringfort
