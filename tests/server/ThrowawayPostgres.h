#pragma once

#include <string>
#include <vector>

/// A PostgreSQL cluster of the test's own in a temp folder, on a Unix socket, so a test may
/// freeze or stop it without disturbing the shared test database. Runs the server binaries
/// as the postgres user when the test runs as root, as .ci/run does.
class ThrowawayPostgres {
public:
    /// True when the machine can run one: PostgreSQL tests are enabled (RINGFORT_TEST_PG) and
    /// the server binaries are installed.
    static bool Possible();

    /// Creates and starts the cluster; Conninfo is empty when that failed (see Problem).
    ThrowawayPostgres();
    /// Thaws, stops and deletes the cluster.
    ~ThrowawayPostgres();
    ThrowawayPostgres(const ThrowawayPostgres&) = delete;
    ThrowawayPostgres& operator=(const ThrowawayPostgres&) = delete;

    /// conninfo of the cluster's postgres database; empty when it did not start.
    const std::string& Conninfo() const { return _conninfo; }
    /// What went wrong starting it.
    const std::string& Problem() const { return _problem; }
    /// Stops the postmaster and every backend with SIGSTOP: connections stay open, nothing answers.
    void Freeze();
    /// Lets them run again.
    void Thaw();
    /// Shuts the cluster down at once (a crash, as far as clients can tell).
    void Stop();

private:
    bool Run(const std::string& command);
    std::vector<int> ServerProcesses() const;

    std::string _dir;
    std::string _conninfo;
    std::string _problem;
    bool _running = false;
    std::vector<int> _frozen;
};
