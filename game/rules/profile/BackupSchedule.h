#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringfort {

/// The rolling backups of a save file: at most one a day, named after its UTC day
/// ("profile-backup-2027-01-04.save" beside "profile.save") so that names sort by age, and only
/// the newest KEPT good ones are kept.
class BackupSchedule {
public:
    /// Good backups kept; older files are removed.
    static constexpr int KEPT = 5;

    /// One backup file found: its day and whether it loads as a profile.
    struct Entry {
        std::string Day;
        bool Good = false;
    };

    /// The schedule of the save file named saveFileName ("profile.save").
    explicit BackupSchedule(const std::string& saveFileName);

    /// The backup file name of day ("2027-01-04").
    std::string FileName(std::string_view day) const;
    /// The day a backup file name stands for; nullopt for any other name.
    std::optional<std::string> DayOf(std::string_view fileName) const;
    /// The UTC day of a Unix time, as "YYYY-MM-DD".
    static std::string Day(int unixSeconds);
    /// The days of the entries to remove: every one older than the KEPT-th newest good one.
    static std::vector<std::string> ToRemove(std::vector<Entry> entries);

private:
    std::string _prefix;
    std::string _extension;
};

}  // namespace ringfort
