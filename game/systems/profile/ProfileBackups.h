#pragma once

#include "game/rules/profile/BackupSchedule.h"
#include "game/systems/profile/ProfileBackup.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ringfort {

/// The rolling backups of the profile, beside its save file: at most one a day, the newest
/// BackupSchedule::KEPT good ones kept (see BackupSchedule). A backup is a whole save file, so
/// it can also be put back by hand. Writing one never touches the profile's own file.
class ProfileBackups {
public:
    /// Largest backup file read; a larger one is not a backup of this game.
    static constexpr std::size_t MOST_BACKUP_BYTES = 4 * 1024 * 1024;

    /// The backups of the save file at savePath.
    explicit ProfileBackups(std::filesystem::path savePath);

    /// The good backups, newest first; damaged or foreign files are left out.
    std::vector<ProfileBackup> List() const;
    /// After a save: the save file as it is on disk becomes the backup of now's day, unless that
    /// day has a good one already or the file does not load as a profile. True when one was written.
    bool KeepDaily(int now);
    /// Before the profile is replaced: profile becomes the backup of now's day, in place of an
    /// earlier one of that day. False (see LastError) when it could not be written.
    bool Keep(const User& profile, int now);
    /// The profile held by a backup file; nullopt when it holds none.
    std::optional<User> Read(const std::filesystem::path& path) const;

    /// Why the last write failed.
    const std::string& LastError() const { return _lastError; }

private:
    // The profile in a save file's bytes; nullopt when they hold none.
    static std::optional<User> ProfileOf(const std::string& bytes);
    std::filesystem::path PathOf(const std::string& day) const;
    bool WriteDay(const std::string& day, const std::string& bytes);
    void Rotate() const;

    std::filesystem::path _savePath;
    BackupSchedule _schedule;
    std::string _lastError;
};

}  // namespace ringfort
