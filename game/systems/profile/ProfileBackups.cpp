/*
 * Keeps dated copies of the profile save in the save's own folder, one file per day. KeepDaily
 * copies the save's bytes from disk and Keep serialises a given profile; both check that the bytes
 * load as a profile before WriteDay stores them. A successful write then triggers Rotate, which
 * deletes the days the schedule no longer wants.
 */
#include "game/systems/profile/ProfileBackups.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/Json.h"
#include "game/rules/profile/PortableProfile.h"
#include "game/systems/profile/UserController.h"

#include <algorithm>
#include <iostream>

namespace ringfort {

namespace fs = std::filesystem;

// The schedule is built from _savePath, not from the moved-from parameter, so _savePath has to be
// declared before _schedule.
ProfileBackups::ProfileBackups(fs::path savePath)
    : _savePath(std::move(savePath)), _schedule(_savePath.filename().string()) {}

fs::path ProfileBackups::PathOf(const std::string& day) const {
    return _savePath.parent_path() / _schedule.FileName(day);
}

std::optional<User> ProfileBackups::ProfileOf(const std::string& bytes) {
    auto parsed = Json::Parse(bytes, "backup");
    if (!parsed.Ok || !parsed.Value.is_object()) return std::nullopt;
    auto record = parsed.Value.find(UserController::CURRENT_USER_KEY);
    if (record == parsed.Value.end()) return std::nullopt;
    return PortableProfile::FromRecord(*record);
}

std::optional<User> ProfileBackups::Read(const fs::path& path) const {
    auto read = AtomicFile::ReadPathAtMost(path, MOST_BACKUP_BYTES);
    if (!read.Ok) return std::nullopt;
    return ProfileOf(read.Bytes);
}

std::vector<ProfileBackup> ProfileBackups::List() const {
    std::vector<ProfileBackup> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(_savePath.parent_path(), error)) {
        auto day = _schedule.DayOf(entry.path().filename().string());
        if (!day) continue;
        if (auto profile = Read(entry.path())) found.push_back({*day, entry.path(), std::move(*profile)});
    }
    // Newest first; this compares text, so it relies on day strings that sort as their dates do.
    std::sort(found.begin(), found.end(), [](const ProfileBackup& a, const ProfileBackup& b) { return a.Day > b.Day; });
    return found;
}

// Returns true only when a backup was written, so false also covers a day that already has a good
// one. A file for today that does not load is not counted and gets replaced.
bool ProfileBackups::KeepDaily(int now) {
    std::string day = BackupSchedule::Day(now);
    if (Read(PathOf(day))) return false;
    // What is on disk, read back: only a save that loads is worth keeping.
    auto saved = AtomicFile::ReadPathAtMost(_savePath, MOST_BACKUP_BYTES);
    if (!saved.Ok || !ProfileOf(saved.Bytes)) return false;
    return WriteDay(day, saved.Bytes);
}

// Unlike KeepDaily, this replaces a good backup of the same day. Checking the bytes first keeps an
// unreadable form from overwriting it.
bool ProfileBackups::Keep(const User& profile, int now) {
    nlohmann::ordered_json file = nlohmann::ordered_json::object();
    file[std::string(UserController::CURRENT_USER_KEY)] = profile.ToJson();
    std::string bytes = Json::Dump(file);
    if (!ProfileOf(bytes)) {
        _lastError = "the profile's saved form would not read back";
        return false;
    }
    return WriteDay(BackupSchedule::Day(now), bytes);
}

bool ProfileBackups::WriteDay(const std::string& day, const std::string& bytes) {
    AtomicFile file(PathOf(day));
    if (!file.Write(bytes)) {
        _lastError = file.LastError();
        std::cerr << "profile: backup not written: " << _lastError << '\n';
        return false;
    }
    _lastError.clear();
    // The day's earlier copy is superseded by this one.
    std::error_code ignored;
    fs::remove(file.BackupPath(), ignored);
    Rotate();
    return true;
}

// The entries are gathered before anything is deleted, so the folder does not change while it is
// being walked. Each entry also tells the schedule whether that backup still loads. A failed
// deletion is ignored, and the file is considered again at the next rotation.
void ProfileBackups::Rotate() const {
    std::vector<BackupSchedule::Entry> entries;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(_savePath.parent_path(), error))
        if (auto day = _schedule.DayOf(entry.path().filename().string()))
            entries.push_back({*day, Read(entry.path()).has_value()});
    for (const std::string& day : BackupSchedule::ToRemove(entries)) {
        AtomicFile old(PathOf(day));
        fs::remove(old.Path(), error);
        fs::remove(old.BackupPath(), error);
    }
}

}  // namespace ringfort
