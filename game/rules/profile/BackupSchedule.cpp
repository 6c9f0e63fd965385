/*
 * Names the dated backups of a save file, recognises those names again and picks which days to
 * drop. The constructor splits the save name into the prefix and extension that FileName joins
 * around a day and DayOf strips off, so the two must keep the same layout.
 */
#include "game/rules/profile/BackupSchedule.h"

#include <algorithm>
#include <cctype>
#include <ctime>

namespace ringfort {

namespace {

constexpr std::string_view BACKUP_MARK = "-backup-";
constexpr std::size_t DAY_LENGTH = 10;  // YYYY-MM-DD

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The digit checks come first so that std::stoi cannot throw. Day 31 is accepted in any month.
bool IsDay(std::string_view day) {
    if (day.size() != DAY_LENGTH || day[4] != '-' || day[7] != '-') return false;
    if (!IsDigits(day.substr(0, 4)) || !IsDigits(day.substr(5, 2)) || !IsDigits(day.substr(8, 2))) return false;
    int month = std::stoi(std::string(day.substr(5, 2)));
    int date = std::stoi(std::string(day.substr(8, 2)));
    return month >= 1 && month <= 12 && date >= 1 && date <= 31;
}

}  // namespace

BackupSchedule::BackupSchedule(const std::string& saveFileName) {
    std::size_t dot = saveFileName.rfind('.');
    // A leading dot does not start an extension: ".save" is all stem, while "profile.save" splits
    // into "profile" and ".save".
    std::string stem = dot == std::string::npos || dot == 0 ? saveFileName : saveFileName.substr(0, dot);
    _extension = stem.size() == saveFileName.size() ? "" : saveFileName.substr(dot);
    _prefix = stem + std::string(BACKUP_MARK);
}

std::string BackupSchedule::FileName(std::string_view day) const { return _prefix + std::string(day) + _extension; }

std::optional<std::string> BackupSchedule::DayOf(std::string_view fileName) const {
    // The exact length makes the substr calls below stay in range and leaves just ten characters
    // for the day.
    if (fileName.size() != _prefix.size() + DAY_LENGTH + _extension.size()) return std::nullopt;
    if (fileName.substr(0, _prefix.size()) != _prefix) return std::nullopt;
    if (fileName.substr(_prefix.size() + DAY_LENGTH) != _extension) return std::nullopt;
    std::string_view day = fileName.substr(_prefix.size(), DAY_LENGTH);
    if (!IsDay(day)) return std::nullopt;
    return std::string(day);
}

std::string BackupSchedule::Day(int unixSeconds) {
    std::time_t time = unixSeconds;
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
    return text;
}

std::vector<std::string> BackupSchedule::ToRemove(std::vector<Entry> entries) {
    // Days are zero-padded and of equal length, so descending text order is newest first.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.Day > b.Day; });
    std::vector<std::string> removed;
    int good = 0;
    for (const Entry& entry : entries) {
        // Bad entries do not count towards KEPT, yet stay while fewer than five good ones have
        // been passed: with day 9 bad and 10, 8, 7, 6 and 5 good, day 9 stays and day 4 goes.
        if (good >= KEPT)
            removed.push_back(entry.Day);
        else if (entry.Good)
            ++good;
    }
    return removed;
}

}  // namespace ringfort
