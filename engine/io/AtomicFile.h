#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ringfort {

/// A file replaced whole: after a crash at any moment it holds either the old or the new bytes,
/// and the previous good copy is kept beside it as "<path>.bak".
class AtomicFile {
public:
    /// Outcome of a read: Ok with the bytes, or why not (Missing when there is no such file).
    struct ReadResult {
        bool Ok = false;
        bool Missing = false;
        /// ReadPathAtMost only: the file goes on past its limit (Bytes is then empty).
        bool TooLarge = false;
        std::string Bytes;
        std::string Error;
    };

    /// Refers to the file at path; nothing is touched until Write or Read.
    explicit AtomicFile(std::filesystem::path path);

    /// Replaces the file with bytes (durably, before returning true); on failure the old file stays.
    bool Write(std::string_view bytes);
    /// Reads the whole file.
    ReadResult Read() const;
    /// Reads the previous good copy.
    ReadResult ReadBackup() const;
    /// Renames the file to "<path>.damaged-<UTC timestamp>" so it is kept but no longer used.
    std::optional<std::filesystem::path> MoveAside() const;
    /// Renames the backup aside in the same way.
    std::optional<std::filesystem::path> MoveBackupAside() const;

    /// Path of the file.
    const std::filesystem::path& Path() const { return _path; }
    /// Path of the previous good copy.
    std::filesystem::path BackupPath() const;
    /// Why the last Write or MoveAside failed.
    const std::string& LastError() const { return _lastError; }

    /// Reads any file whole.
    static ReadResult ReadPath(const std::filesystem::path& path);
    /// Reads a file of at most maxBytes; a longer one is refused (TooLarge) once maxBytes + 1
    /// bytes came, so a file from outside never costs more than that.
    static ReadResult ReadPathAtMost(const std::filesystem::path& path, std::size_t maxBytes);
    /// Temporary files older than this are left over from an interrupted write and are removed.
    static constexpr int STALE_TEMPORARY_SECONDS = 3600;

private:
    bool WriteTemporary(const std::filesystem::path& temporary, std::string_view bytes);
    bool KeepBackup();
    bool SyncFolder();
    void RemoveStaleTemporaries() const;
    std::filesystem::path MakeTemporaryPath(std::string_view role) const;
    std::optional<std::filesystem::path> MoveAsideFrom(const std::filesystem::path& from) const;
    bool Fail(std::string message);

    std::filesystem::path _path;
    mutable std::string _lastError;
};

}  // namespace ringfort
