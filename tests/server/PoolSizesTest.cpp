/*
 * Checks that the defaults for hashing, handler threads and database connections follow the
 * processors a thread may use, not those the machine has. Each case runs on a helper thread whose
 * affinity is narrowed first, and the code under test is called there. Cases that need more
 * processors than this process has are passed over.
 */
#include <gtest/gtest.h>

#include <sched.h>
#include <sodium.h>

#include <functional>
#include <thread>
#include <vector>

#include "server/ServerSettings.h"
#include "server/auth/PasswordHasher.h"
#include "server/core/Cores.h"

namespace {

// Returns processor numbers rather than a count, since the allowed ones need not start at 0 or be
// adjacent.
std::vector<int> AllowedCpus() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    EXPECT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) cpus.push_back(cpu);
    return cpus;
}

// Runs body on a thread that may run on the first count of this process's processors only.
void OnCpus(size_t count, const std::function<void()>& body) {
    std::vector<int> cpus = AllowedCpus();
    ASSERT_GE(cpus.size(), count);
    // Affinity belongs to a thread, so narrowing a new one leaves the test's own thread as it was.
    // The join below keeps the captured references valid and makes the body's results visible to
    // the caller.
    std::thread pinned([&] {
        cpu_set_t narrowed;
        CPU_ZERO(&narrowed);
        for (size_t i = 0; i < count; ++i) CPU_SET(cpus[i], &narrowed);
        ASSERT_EQ(sched_setaffinity(0, sizeof narrowed, &narrowed), 0);
        body();
    });
    pinned.join();
}

}  // namespace

TEST(UsableCores, CountsTheProcessorsTheThreadMayRunOn) {
    EXPECT_EQ(backend::UsableCores(), static_cast<int>(AllowedCpus().size()));
    for (size_t count : {size_t{1}, size_t{2}, size_t{3}}) {
        if (AllowedCpus().size() < count) continue;
        int seen = 0;
        OnCpus(count, [&] { seen = backend::UsableCores(); });
        EXPECT_EQ(seen, static_cast<int>(count));
    }
}

TEST(PasswordHasher, RunsOneHashPerUsableCoreUnlessToldHowMany) {
    struct Case {
        size_t cpus;
        int asked;
        int expected;
    };
    // Zero or a negative number means one hash per core; a positive number is taken as given, even
    // 5 on two cores.
    for (const Case& c : {Case{1, 0, 1}, Case{2, 0, 2}, Case{1, -3, 1}, Case{2, 5, 5}, Case{1, 1, 1}}) {
        if (AllowedCpus().size() < c.cpus) continue;
        int concurrency = 0;
        OnCpus(c.cpus, [&] {
            backend::PasswordHasher hasher(1, crypto_pwhash_MEMLIMIT_MIN, c.asked);
            concurrency = hasher.Concurrency();
        });
        EXPECT_EQ(concurrency, c.expected) << "cpus " << c.cpus << ", asked " << c.asked;
    }
}

TEST(ServerSettings, HandlerThreadsAndDatabaseConnectionsFollowTheCoresUnlessSet) {
    struct Case {
        size_t cpus;
        int workers;
        int pool;
        int expectedThreads;
        int expectedConnections;
    };
    // Unset workers give four threads per core, so two cores give 8. An unset pool equals the
    // thread count up to MAX_DEFAULT_POOL, while an explicit pool is used as it stands: 2 workers
    // with 64 connections stay 2 and 64.
    for (const Case& c :
         {Case{1, 0, 0, 4, 4}, Case{2, 0, 0, 8, 8}, Case{8, 0, 0, 32, backend::ServerSettings::MAX_DEFAULT_POOL},
          Case{1, 3, 0, 3, 3}, Case{1, 100, 0, 100, backend::ServerSettings::MAX_DEFAULT_POOL}, Case{2, 0, 5, 8, 5},
          Case{1, 2, 64, 2, 64}}) {
        if (AllowedCpus().size() < c.cpus) continue;
        backend::ServerSettings settings;
        settings.Http.WorkerThreads = c.workers;
        settings.DatabasePoolSize = c.pool;
        int threads = 0;
        int connections = 0;
        OnCpus(c.cpus, [&] {
            // Both values must be asked for on the narrowed thread, because the core count is
            // taken from the calling thread.
            threads = settings.Http.HandlerThreads();
            connections = settings.DatabaseConnections();
        });
        EXPECT_EQ(threads, c.expectedThreads) << "cpus " << c.cpus << ", workers " << c.workers;
        EXPECT_EQ(connections, c.expectedConnections)
            << "cpus " << c.cpus << ", workers " << c.workers << ", pool " << c.pool;
    }
}
