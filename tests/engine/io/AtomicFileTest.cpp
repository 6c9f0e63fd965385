/*
 * Tests that a save file is replaced whole or not at all, with its previous contents kept beside
 * it as a backup. The simple cases run in one process within a temporary folder and check results,
 * error texts and the exact folder listing. The last test forks a child that saves without pause,
 * kills it, and then reads the files it left behind. For that, payloads carry a digest of
 * themselves, so the parent can judge a file without knowing which save wrote it.
 */
#include "engine/io/AtomicFile.h"

#include "engine/io/Crypto.h"
#include "TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>

using namespace ringfort;

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(AtomicFile, ReadsWhatWasWritten) {
    TempFolder folder;
    AtomicFile file(folder / "save.json");
    // The explicit length of 12 keeps the embedded zero byte: 6 for "binary", 1 for the zero, 4
    // for "data" and 1 for 0xff. Without it the string would end after "binary".
    std::string bytes("binary\0data\xff", 12);
    ASSERT_TRUE(file.Write(bytes)) << file.LastError();
    auto read = file.Read();
    EXPECT_TRUE(read.Ok);
    EXPECT_EQ(read.Bytes, bytes);
    ASSERT_TRUE(file.Write(""));
    EXPECT_EQ(file.Read().Bytes, "");
    EXPECT_TRUE(file.Read().Ok);
}

TEST(AtomicFile, ReadAtMostTakesFilesUpToItsLimitAndRefusesLongerOnes) {
    TempFolder folder;
    AtomicFile file(folder / "import.txt");
    ASSERT_TRUE(file.Write(std::string(70000, 'a')));
    struct Case {
        size_t Limit;
        bool Ok;
    };
    // The limit is inclusive: 70000 bytes pass at a limit of 70000 and are refused at 69999. A
    // refusal hands out no bytes at all, not the part that would have fitted.
    for (Case c : {Case{70000, true}, Case{80000, true}, Case{69999, false}, Case{0, false}}) {
        auto read = AtomicFile::ReadPathAtMost(file.Path(), c.Limit);
        EXPECT_EQ(read.Ok, c.Ok) << c.Limit;
        EXPECT_EQ(read.TooLarge, !c.Ok) << c.Limit;
        EXPECT_EQ(read.Bytes.size(), c.Ok ? 70000u : 0u) << c.Limit;
    }
    // A source without end is refused once the limit is passed, not read on for ever.
    auto endless = AtomicFile::ReadPathAtMost("/dev/zero", 4096);
    EXPECT_FALSE(endless.Ok);
    EXPECT_TRUE(endless.TooLarge);
    EXPECT_THAT(endless.Error, HasSubstr("larger than 4096 bytes"));
    EXPECT_TRUE(AtomicFile::ReadPathAtMost(folder / "absent.txt", 10).Missing);
}

TEST(AtomicFile, MissingFileIsReportedAsMissing) {
    TempFolder folder;
    auto read = AtomicFile(folder / "absent.json").Read();
    EXPECT_FALSE(read.Ok);
    EXPECT_TRUE(read.Missing);
    EXPECT_THAT(read.Error, HasSubstr("absent.json"));
}

TEST(AtomicFile, UnreadablePathIsAFailureButNotMissing) {
    TempFolder folder;
    // A directory exists but can't be read as a file. Keeping this apart from Missing lets a
    // caller tell "nothing saved yet" from "a save that can't be read".
    std::filesystem::create_directory(folder / "adir");
    auto read = AtomicFile(folder / "adir").Read();
    EXPECT_FALSE(read.Ok);
    EXPECT_FALSE(read.Missing);
    EXPECT_THAT(read.Error, HasSubstr("adir"));
}

TEST(AtomicFile, KeepsThePreviousContentsAsBackup) {
    TempFolder folder;
    AtomicFile file(folder / "save.json");
    ASSERT_TRUE(file.Write("one"));
    // The first write had nothing to replace, so there is no backup yet.
    EXPECT_TRUE(file.ReadBackup().Missing);
    ASSERT_TRUE(file.Write("two"));
    ASSERT_TRUE(file.Write("three"));
    EXPECT_EQ(file.Read().Bytes, "three");
    // Only one older generation is kept: after three writes "two" is the backup and "one" is gone.
    EXPECT_EQ(file.ReadBackup().Bytes, "two");
    EXPECT_EQ(file.BackupPath(), folder / "save.json.bak");
    // No temporaries are left behind by successful writes.
    EXPECT_THAT(folder.Entries(), ElementsAre("save.json", "save.json.bak"));
}

TEST(AtomicFile, WritesOwnerOnlyFiles) {
    TempFolder folder;
    AtomicFile file(folder / "save.json");
    ASSERT_TRUE(file.Write("a"));
    // The second write makes the backup appear, so that its mode can be checked as well.
    ASSERT_TRUE(file.Write("b"));
    for (auto name : {"save.json", "save.json.bak"}) {
        struct stat info {};
        ASSERT_EQ(::stat((folder / name).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
}

TEST(AtomicFile, FailedWriteLeavesOldStateAndExplains) {
    TempFolder folder;
    AtomicFile missingFolder(folder / "no" / "such" / "save.json");
    EXPECT_FALSE(missingFolder.Write("x"));
    EXPECT_THAT(missingFolder.LastError(), HasSubstr("save.json"));

    // A directory in the way cannot be replaced by a file.
    std::filesystem::create_directories(folder / "busy" / "inside");
    AtomicFile blocked(folder / "busy");
    EXPECT_FALSE(blocked.Write("x"));
    EXPECT_THAT(blocked.LastError(), HasSubstr("busy"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "busy" / "inside"));
    // The failed replacement must also clear away its own temporary, hence the exact listing.
    EXPECT_THAT(folder.Entries(), ElementsAre("busy"));
}

TEST(AtomicFile, MoveAsideKeepsEveryDamagedCopy) {
    TempFolder folder;
    AtomicFile file(folder / "save.json");
    ASSERT_TRUE(file.Write("first"));
    auto first = file.MoveAside();
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(file.Write("second"));
    auto second = file.MoveAside();
    ASSERT_TRUE(second.has_value());
    // Both moves happen within moments of each other, so the names must differ even then, or the
    // second copy would overwrite the first.
    EXPECT_NE(*first, *second);
    EXPECT_THAT(first->filename().string(), StartsWith("save.json.damaged-"));
    EXPECT_EQ(AtomicFile::ReadPath(*first).Bytes, "first");
    EXPECT_EQ(AtomicFile::ReadPath(*second).Bytes, "second");
    EXPECT_TRUE(file.Read().Missing);
    // With the file already moved there is nothing left to set aside, which counts as a failure
    // with an error text.
    EXPECT_FALSE(file.MoveAside().has_value());
    EXPECT_THAT(file.LastError(), HasSubstr("save.json"));
}

TEST(AtomicFile, RemovesOnlyStaleTemporaries) {
    TempFolder folder;
    folder.Put("save.json.tmp-new-1-old", "left by a crash");
    folder.Put("save.json.tmp-new-2-fresh", "a write in progress elsewhere");
    folder.Put("other.json.tmp-new-3-old", "not ours");
    // Two files are dated 60 seconds past the limit, while the third keeps its fresh time. Age
    // alone thus separates the two save.json temporaries, and the name alone protects the one of
    // other.json.
    auto old =
        std::filesystem::file_time_type::clock::now() - std::chrono::seconds(AtomicFile::STALE_TEMPORARY_SECONDS + 60);
    std::filesystem::last_write_time(folder / "save.json.tmp-new-1-old", old);
    std::filesystem::last_write_time(folder / "other.json.tmp-new-3-old", old);
    // The clean-up happens as part of an ordinary write; no separate call is needed.
    ASSERT_TRUE(AtomicFile(folder / "save.json").Write("x"));
    EXPECT_THAT(folder.Entries(), ElementsAre("other.json.tmp-new-3-old", "save.json", "save.json.tmp-new-2-fresh"));
}

// Large enough that a save takes a while, which gives the kill a real chance to land in the middle
// of one.
constexpr size_t MIN_PAYLOAD = 1000000;

// Each payload carries its own digest, so a torn or mixed file is detected.
std::string MakePayload(int counter) {
    // Neighbouring counters differ in length and fill letter. Counter 0 gives "0:" and 1000000
    // times 'a', 1000066 bytes with the digest; counter 1 gives 1090066 bytes of 'b' fill.
    std::string body = std::to_string(counter) + ":" +
                       std::string(MIN_PAYLOAD + size_t(counter % 7) * 90000, char('a' + counter % 26));
    return Crypto::Sha256Hex(body) + body;
}

bool IsWholePayload(const std::string& bytes) {
    // The digest takes the first 64 characters as hex. The size check has to come first, since
    // substr(64) throws on anything shorter.
    return bytes.size() > 64 && Crypto::Sha256Hex(bytes.substr(64)) == bytes.substr(0, 64);
}

// Saves in a loop, reporting each finished save through the pipe, until killed.
[[noreturn]] void SaveForever(const std::filesystem::path& path, int reportFd, int start) {
    // Payloads are made up front so the kill lands in the save, not in their making.
    const std::string payloads[] = {MakePayload(start), MakePayload(start + 1), MakePayload(start + 2)};
    AtomicFile file(path);
    for (int counter = 0;; ++counter) {
        // _exit ends the forked child without running the exit handlers or flushing the stream
        // buffers it copied from the test process. The codes 2 and 3 tell a failed save from a
        // failed report.
        if (!file.Write(payloads[counter % 3])) _exit(2);
        char done = 1;
        if (::write(reportFd, &done, 1) != 1) _exit(3);
    }
}

// The order matters: the test casts round % 2 to this type, so even rounds use the first value and
// odd rounds the second.
enum class KillPoint { AfterSaves, WhileAFileIsHalfWritten };

// True once the folder shows the state the kill waits for.
bool Reached(KillPoint point, const TempFolder& folder, const std::set<size_t>& wholeSizes) {
    // The child creates and renames files while this looks. An entry that vanishes before its size
    // is read sets the error code and is passed over.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path(), error)) {
        auto size = entry.file_size(error);
        // A size that matches none of the three payloads can only belong to a file still being
        // written, an empty one included.
        if (point == KillPoint::WhileAFileIsHalfWritten && !error && !wholeSizes.count(size)) return true;
    }
    return false;
}

// Waits for the folder state by watching it; gives up after a bounded number of looks.
void WaitFor(KillPoint point, const TempFolder& folder, const std::set<size_t>& wholeSizes) {
    // AfterSaves skips the loop, so the kill follows the last report at once. Running out of looks
    // isn't an error: the kill then lands wherever the child happens to be.
    for (int look = 0; look < 20000 && point != KillPoint::AfterSaves; ++look) {
        if (Reached(point, folder, wholeSizes)) return;
    }
}

// Temporaries of killed saves are expected; anything else in the folder is not.
void ExpectOnlySaveFilesAndRemoveTemporaries(const TempFolder& folder) {
    for (const auto& name : folder.Entries()) {
        if (name.rfind("save.bin.tmp-", 0) == 0) {
            std::filesystem::remove(folder / name);
        } else {
            EXPECT_TRUE(name == "save.bin" || name == "save.bin.bak") << name;
        }
    }
}

TEST(AtomicFile, SurvivesBeingKilledAtAnyMoment) {
    TempFolder folder;
    auto path = folder / "save.bin";
    // The fixed seed repeats the number of awaited saves from run to run; the exact moment of the
    // kill still varies.
    std::mt19937 random(12345);
    for (int round = 0; round < 40; ++round) {
        auto point = KillPoint(round % 2);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            SaveForever(path, fds[1], round * 1000);
        }
        ::close(fds[1]);
        // At least one finished save is awaited, so from the first round on save.bin has to exist
        // and be readable after the kill.
        int wanted = 1 + int(random() % 3);
        for (int got = 0; got < wanted; ++got) {
            char done;
            // If the child exits, read returns 0 instead of blocking, because the parent has
            // closed its own copy of the write end.
            ASSERT_EQ(::read(fds[0], &done, 1), 1) << "the saving child stopped early";
        }
        WaitFor(point, folder,
                {MakePayload(round * 1000).size(), MakePayload(round * 1000 + 1).size(),
                 MakePayload(round * 1000 + 2).size()});
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(fds[0]);
        // By now the child has been reaped, so nothing writes to the folder any more. Death by
        // signal also shows that no save had failed before the kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

        AtomicFile file(path);
        auto current = file.Read();
        ASSERT_TRUE(current.Ok) << "round " << round << ": " << current.Error;
        ASSERT_TRUE(IsWholePayload(current.Bytes)) << "round " << round;
        auto backup = file.ReadBackup();
        // A missing backup is allowed, for instance when just the very first save was finished,
        // but one that exists must be whole.
        if (backup.Ok) {
            ASSERT_TRUE(IsWholePayload(backup.Bytes)) << "round " << round;
        }
        ExpectOnlySaveFilesAndRemoveTemporaries(folder);
    }
}

}  // namespace
