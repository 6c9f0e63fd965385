/*
 * Replaces a file by filling a temporary beside it and renaming that over the target. Write clears
 * old leftovers, writes and flushes the temporary, turns the current file into the backup,
 * renames, then flushes the folder, and each step relies on the one before being complete. Reads
 * share one bounded loop. Failures leave their text in _lastError, or in the ReadResult for reads.
 */
#include "engine/io/AtomicFile.h"

#include "engine/io/Crypto.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

namespace ringfort {

namespace fs = std::filesystem;

namespace {

constexpr mode_t OWNER_ONLY_FILE = 0600;

std::string ErrnoText() { return std::strerror(errno); }

// A bare file name has an empty parent path, which cannot be opened or listed, so "." stands in
// for it.
fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// Closes a descriptor on every path out of a function.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return _fd; }
    bool Close() {
        int fd = _fd;
        // Cleared before closing so the destructor does not close the same number again, which
        // might by then belong to another open file.
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

bool WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal arrived before any byte was written, so the same range is tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // write may accept only part of the range; the next pass continues from the first byte not
        // yet taken.
        done += size_t(written);
    }
    return true;
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

}  // namespace

AtomicFile::AtomicFile(fs::path path) : _path(std::move(path)) {}

fs::path AtomicFile::BackupPath() const { return fs::path(_path.string() + ".bak"); }

bool AtomicFile::Write(std::string_view bytes) {
    _lastError.clear();
    RemoveStaleTemporaries();
    // Still the old file under its own name at this point: a failure here or in KeepBackup leaves
    // the target's contents as they were.
    fs::path temporary = MakeTemporaryPath("new");
    if (!WriteTemporary(temporary, bytes)) return false;
    if (!KeepBackup()) {
        ::unlink(temporary.c_str());
        return false;
    }
    // rename swaps the name in one step, so a reader opening the path gets either the whole old
    // file or the whole new one.
    if (::rename(temporary.c_str(), _path.c_str()) != 0) {
        // Saved first because unlink may overwrite errno.
        std::string reason = ErrnoText();
        ::unlink(temporary.c_str());
        return Fail("cannot replace " + _path.string() + ": " + reason);
    }
    return SyncFolder();
}

AtomicFile::ReadResult AtomicFile::Read() const { return ReadPath(_path); }

AtomicFile::ReadResult AtomicFile::ReadBackup() const { return ReadPath(BackupPath()); }

AtomicFile::ReadResult AtomicFile::ReadPath(const fs::path& path) {
    // One below the maximum, so that maxBytes + 1 in the read loop still fits in a string and does
    // not wrap to zero.
    return ReadPathAtMost(path, std::string().max_size() - 1);
}

AtomicFile::ReadResult AtomicFile::ReadPathAtMost(const fs::path& path, std::size_t maxBytes) {
    ReadResult result;
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        result.Missing = errno == ENOENT;
        result.Error = "cannot open " + path.string() + ": " + ErrnoText();
        return result;
    }
    char buffer[65536];
    for (;;) {
        // One byte past the limit is enough to know the file is too large.
        std::size_t room = maxBytes + 1 - result.Bytes.size();
        // room is at least 1 here, so a result of 0 really means end of file. With maxBytes 10 the
        // first call asks for up to 11 bytes; if exactly 10 came, the next asks for 1 and gets 0,
        // and the read succeeds.
        ssize_t got = ::read(fd.Get(), buffer, std::min(sizeof buffer, room));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.Error = "cannot read " + path.string() + ": " + ErrnoText();
            // Bytes read so far are dropped, so a failed result does not carry a partial file.
            result.Bytes.clear();
            return result;
        }
        if (got == 0) break;
        result.Bytes.append(buffer, size_t(got));
        if (result.Bytes.size() > maxBytes) {
            result.TooLarge = true;
            result.Error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
            result.Bytes.clear();
            return result;
        }
    }
    result.Ok = true;
    return result;
}

std::optional<fs::path> AtomicFile::MoveAside() const { return MoveAsideFrom(_path); }

std::optional<fs::path> AtomicFile::MoveBackupAside() const { return MoveAsideFrom(BackupPath()); }

std::optional<fs::path> AtomicFile::MoveAsideFrom(const fs::path& from) const {
    // The name becomes base, then base-2, base-3 and so on until one is free.
    std::string base = from.string() + ".damaged-" + UtcStamp();
    fs::path target = base;
    std::error_code error;
    // Two damaged copies within one second must not overwrite each other.
    for (int n = 2; fs::exists(target, error); ++n) target = base + "-" + std::to_string(n);
    // A file that does not exist also ends up here: rename fails and the caller gets nullopt.
    if (::rename(from.c_str(), target.c_str()) != 0) {
        _lastError = "cannot move " + from.string() + " aside: " + ErrnoText();
        return std::nullopt;
    }
    return target;
}

bool AtomicFile::WriteTemporary(const fs::path& temporary, std::string_view bytes) {
    // O_EXCL refuses a name that already exists, so another writer's temporary is not overwritten.
    // The owner-only mode carries over to the target through the rename.
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, OWNER_ONLY_FILE));
    if (fd.Get() < 0) return Fail("cannot create " + temporary.string() + ": " + ErrnoText());
    // The bytes must reach the disk before the rename; otherwise a crash could leave the new name
    // pointing at an incomplete file.
    bool ok = WriteAll(fd.Get(), bytes) && ::fsync(fd.Get()) == 0;
    std::string reason = ok ? std::string() : ErrnoText();
    // A delayed write error may surface only at close, so its result counts too. An earlier
    // failure keeps its own reason.
    if (!fd.Close() && ok) {
        ok = false;
        reason = ErrnoText();
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return Fail("cannot write " + temporary.string() + ": " + reason);
    }
    return true;
}

// The current file becomes the backup through a second name, so the path never goes missing.
bool AtomicFile::KeepBackup() {
    struct stat info {};
    // No current file means nothing to back up, so the first write passes with true.
    if (::lstat(_path.c_str(), &info) != 0)
        return errno == ENOENT || Fail("cannot examine " + _path.string() + ": " + ErrnoText());
    fs::path temporary = MakeTemporaryPath("bak");
    // Linked under a temporary name first because link fails when its target exists, while the
    // rename below can replace an older backup.
    if (::link(_path.c_str(), temporary.c_str()) != 0) {
        // Some file systems have no hard links: copy instead.
        ReadResult current = ReadPath(_path);
        if (!current.Ok) return Fail(current.Error);
        if (!WriteTemporary(temporary, current.Bytes)) return false;
    }
    fs::path backup = BackupPath();
    if (::rename(temporary.c_str(), backup.c_str()) != 0) {
        std::string reason = ErrnoText();
        ::unlink(temporary.c_str());
        return Fail("cannot keep backup " + backup.string() + ": " + reason);
    }
    return true;
}

// The rename changed the folder's entries, not the file's contents, so the folder needs its own
// flush for the new name to survive a power loss.
bool AtomicFile::SyncFolder() {
    fs::path folder = FolderOf(_path);
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0 || ::fsync(fd.Get()) != 0)
        return Fail("cannot flush folder " + folder.string() + ": " + ErrnoText());
    return true;
}

void AtomicFile::RemoveStaleTemporaries() const {
    std::error_code error;
    std::string prefix = _path.filename().string() + ".tmp-";
    // The age limit of one hour spares the temporaries of a write that may still be under way in
    // another process.
    auto limit = fs::file_time_type::clock::now() - std::chrono::seconds(STALE_TEMPORARY_SECONDS);
    for (const auto& entry : fs::directory_iterator(FolderOf(_path), error)) {
        if (entry.path().filename().string().rfind(prefix, 0) != 0) continue;
        // A file that vanished since the listing sets error here and is left alone.
        auto written = entry.last_write_time(error);
        if (!error && written < limit) fs::remove(entry.path(), error);
    }
}

fs::path AtomicFile::MakeTemporaryPath(std::string_view role) const {
    // Starts with the same ".tmp-" prefix that RemoveStaleTemporaries looks for; the two must
    // change together. The process id and 12 hexadecimal digits from 6 random bytes keep
    // concurrent writers apart.
    std::string name = _path.filename().string() + ".tmp-" + std::string(role) + "-" + std::to_string(::getpid()) +
                       "-" + Crypto::ToHex(Crypto::RandomBytes(6));
    return FolderOf(_path) / name;
}

// Returns false so that callers can record the message and leave in one statement.
bool AtomicFile::Fail(std::string message) {
    _lastError = std::move(message);
    return false;
}

}  // namespace ringfort
