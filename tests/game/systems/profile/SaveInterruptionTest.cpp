#include "game/systems/profile/UserController.h"
#include "tests/engine/io/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace ringfort;

namespace {

constexpr int KILLS = 20;
constexpr int SAVES_BEFORE_KILL = 2;
// A profile of some size, so that a save takes long enough to be caught in the middle.
constexpr int CARD_KINDS = 400;

// Child process: saves the profile in an endless loop, telling the parent the number of every
// save that has returned; it never stops on its own.
[[noreturn]] void SaveForever(const std::filesystem::path& path, int reportFd, int startCount) {
    UserController controller;
    controller.SetSavePath(path);
    controller.InitUser();
    User& user = *controller.GetUser();
    user.Nickname = "Saver";
    for (int i = 0; i < CARD_KINDS; ++i) user.CardCounts["Card" + std::to_string(i)] = i;
    for (int count = startCount;; ++count) {
        user.RunCount = count;
        if (controller.SaveUser()) {
            if (write(reportFd, &count, sizeof count) != sizeof count) _exit(1);
        }
    }
}

// Reads acknowledged save numbers until `wanted` arrived; returns the last one.
int WaitForSaves(int readFd, int wanted) {
    int last = -1;
    for (int seen = 0; seen < wanted; ++seen)
        if (read(readFd, &last, sizeof last) != sizeof last) return -1;
    return last;
}

}  // namespace

TEST(SaveInterruption, AProcessKilledWhileSavingNeverLeavesAnUnreadableProfile) {
    TempFolder folder;
    std::filesystem::path path = folder / "profile.save";
    int acknowledged = 0;
    for (int round = 0; round < KILLS; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            SaveForever(path, pipeFds[1], acknowledged + 1);
        }
        close(pipeFds[1]);
        int last = WaitForSaves(pipeFds[0], SAVES_BEFORE_KILL + round);
        // The child is in the middle of its next save (or about to start it) when it dies.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(pipeFds[0]);
        ASSERT_GT(last, acknowledged) << "the child made no progress in round " << round;
        acknowledged = last;

        UserController reader;
        reader.SetSavePath(path);
        reader.InitUser();
        EXPECT_TRUE(reader.LastLoadProblem().empty()) << "round " << round << ": " << reader.LastLoadProblem();
        EXPECT_EQ(reader.GetUser()->Nickname, "Saver") << "round " << round;
        EXPECT_GE(reader.GetUser()->RunCount, acknowledged) << "an acknowledged save was lost in round " << round;
        EXPECT_EQ(reader.GetUser()->CardCounts.size(), static_cast<size_t>(CARD_KINDS));
    }
}
