#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/core/Clock.h"
#include "server/http/HttpLimits.h"

namespace backend {

/// Everything the backend can be told at start; defaults suit a local single-player machine.
struct ServerSettings {
    /// Address to bind; loopback unless the operator opens it up.
    std::string ListenHost = "127.0.0.1";
    /// TCP port; 0 binds an ephemeral port (Start returns the one chosen).
    int Port = 8787;
    /// "sqlite:PATH", "sqlite::memory:" or a PostgreSQL URL / conninfo.
    std::string Database = "sqlite:ringfort.db";
    /// Connections kept by the storage (readers for SQLite, the whole pool for PostgreSQL).
    /// 0: one per handler thread, at most MAX_DEFAULT_POOL (see DatabaseConnections).
    int DatabasePoolSize = 0;
    /// The most connections the default opens: three instances then fit in PostgreSQL's default
    /// of 100 connections.
    static constexpr int MAX_DEFAULT_POOL = 24;
    /// Longest wait for a new PostgreSQL connection, in seconds (libpq's minimum is 2).
    int DatabaseConnectTimeoutSeconds = 3;
    /// Longest a PostgreSQL statement may run, in milliseconds; past it (plus a second for the
    /// server to say so) the connection is dropped and the call fails.
    int DatabaseStatementTimeoutMillis = 5000;
    /// Longest a request waits for a free pooled connection, in milliseconds (then 503).
    int DatabaseAcquireTimeoutMillis = 1000;

    /// HMAC key for ID tokens; when empty it is read from (or generated into) SigningKeyFile.
    std::string SigningKey;
    /// File holding the generated signing key (created with mode 0600).
    std::string SigningKeyFile = "ringfort-signing.key";
    /// Issuer written into and required from ID tokens.
    std::string TokenIssuer = "ringfort";
    /// Lifetime of an ID token in seconds.
    int IdTokenLifetimeSeconds = 3600;
    /// Lifetime of a password-reset code in seconds.
    int OobCodeLifetimeSeconds = 3600;
    /// Lifetime of a refresh token in days, counted from the sign-in that made it.
    int RefreshTokenLifetimeDays = 30;

    /// Argon2id operations limit (libsodium crypto_pwhash opslimit); 2 passes, as OWASP advises.
    unsigned long long PasswordOpsLimit = 2;
    /// Argon2id memory limit in bytes; 19 MiB, OWASP's recommended minimum with 2 passes.
    size_t PasswordMemLimit = 19u * 1024u * 1024u;
    /// Argon2 hashes allowed to run at once; bounds memory under a sign-in storm (each holds
    /// PasswordMemLimit). 0: one per core the process may run on, since more cannot run faster.
    int PasswordHashConcurrency = 0;

    /// Failed sign-ins of one account from one client address allowed per window.
    int SignInFailuresPerAccount = 10;
    /// Failed sign-ins of one account from all addresses together allowed per window; past it
    /// only addresses that signed in to the account before may try.
    int SignInFailuresPerAccountTotal = 100;
    /// Sign-in attempts (any outcome) of one client address allowed per window.
    int SignInAttemptsPerAddress = 100;
    /// Reset-mail requests of one account allowed per window.
    int ResetMailsPerAccount = 5;
    /// Password resets (with a valid code) of one account allowed per window.
    int PasswordResetsPerAccount = 5;
    /// Reset-mail requests and reset attempts of one client address allowed per window.
    int ResetAttemptsPerAddress = 20;
    /// Length of the rate-limit windows in seconds.
    int RateWindowSeconds = 600;

    /// "file" writes reset mails into MailOutbox; "none" drops them.
    std::string MailTransport = "file";
    /// Folder the file transport writes mails into.
    std::string MailOutbox = "mail-outbox";

    /// The fixed 7-character prefix of the tournament request hash (same value as the client's).
    std::string HashPrefix;

    /// Tuning values served by remote-config; an object keyed by the tuning key.
    nlohmann::json RemoteTuning = nlohmann::json::object();

    /// Peer addresses of reverse proxies whose X-Forwarded-For names the client; limits per
    /// address then count the address the proxy saw. Empty: the peer is the client.
    std::vector<std::string> TrustedProxies;

    /// New install keys one client address may get per hour.
    int InstallKeysPerAddress = 20;
    /// Events one sender (account or installation) may send per hour.
    int EventsPerSenderPerHour = 2000;
    /// Event body bytes one sender may send per hour.
    long long EventBytesPerSenderPerHour = 2LL * 1024 * 1024;
    /// Events one client address may send per hour, whoever sends them.
    int EventsPerAddressPerHour = 20000;
    /// Event body bytes one client address may send per hour.
    long long EventBytesPerAddressPerHour = 20LL * 1024 * 1024;
    /// Events the database keeps at most, from everyone.
    long long EventStoreMaxEvents = 5000000;
    /// Events older than this many days are deleted.
    int EventRetentionDays = 30;
    /// Seconds between sweeps of old events.
    int EventSweepSeconds = 600;

    /// Largest number of players in one tournament.
    int TournamentCapacity = 30;
    /// How long standings read from the database may be served from memory, in milliseconds;
    /// this instance's own changes show at once, other instances' after at most this long.
    int TournamentCacheMillis = 1000;
    /// The simulator's table of the best wave per power level (see WaveCeilings); tournament
    /// scores beyond it are refused. Empty: no table, every score is taken (said at start).
    std::string WaveCeilingsFile;
    /// Seconds added to the system clock (0 in production): lets a rehearsal or a test run on a
    /// tournament day or after a round's end.
    int ClockOffsetSeconds = 0;

    /// The operator's token for the console at /console (at least 16 characters); empty turns
    /// the console off, and every path under /console answers 404.
    std::string ConsoleToken;

    /// Connections, time-outs, header caps and threads of the HTTP transport.
    HttpLimits Http;

    /// The storage connections these settings ask for: DatabasePoolSize, or by default one per
    /// handler thread (each may be waiting on the database at once, and PostgreSQL's one WAL
    /// flush acknowledges the commits of every connection waiting on it), at most
    /// MAX_DEFAULT_POOL.
    int DatabaseConnections() const;

    /// Clock used for tokens, tournaments and rate limits; the system clock when null.
    std::shared_ptr<Clock> TimeSource;
};

}  // namespace backend
