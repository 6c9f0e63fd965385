#pragma once

#include <memory>
#include <string>

#include "server/ServerSettings.h"

namespace backend {

class Storage;
class PasswordHasher;
class TokenSigner;
class Mailer;
class AccountService;
class ScoreHash;
class TournamentFunctions;
class ScorePlausibility;
class AccountLimiter;
class ProfileFunctions;
class Metrics;
class AccountRoutes;
class CallableRoutes;
class TimeRoutes;
class TuningRoutes;
class EventRoutes;
class EventRetention;
class InstallKeys;
class ClientAddress;
class DatabaseHealth;
class OpsRoutes;
class RequestRouter;
class HttpServer;
class OperatorConsole;

/// The whole backend on one HTTP server, startable in-process (the game embeds it, tests run it
/// on an ephemeral loopback port) or from ringfort-server.
class BackendServer {
public:
    BackendServer();
    /// Stops the server if it is running.
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    /// Opens storage, binds and serves on a background thread; the bound port, or -1 (see LastError).
    int Start(const ServerSettings& settings);
    /// Stops serving at once (open connections are closed, idle or not) and closes storage; every
    /// write already answered is committed. Safe to call twice.
    void Stop();
    /// Why the last Start failed.
    const std::string& LastError() const { return _error; }
    /// The storage in use (valid between Start and Stop); lets the embedding program and tests look in.
    Storage* GetStorage() const { return _storage.get(); }

private:
    bool BuildServices(const ServerSettings& settings);
    void BuildRoutes(const ServerSettings& settings);
    bool ResolveSigningKey(const ServerSettings& settings, std::string& key);
    bool BuildPlausibility(const ServerSettings& settings);
    std::unique_ptr<AccountLimiter> SharedAccountLimiter(const ServerSettings& settings);

    std::string _error;
    std::shared_ptr<Clock> _clock;
    std::unique_ptr<Storage> _storage;
    std::unique_ptr<PasswordHasher> _hasher;
    std::unique_ptr<TokenSigner> _signer;
    std::unique_ptr<Mailer> _mailer;
    std::unique_ptr<AccountService> _accounts;
    std::unique_ptr<ScoreHash> _scoreHash;
    std::unique_ptr<ScorePlausibility> _plausibility;
    std::unique_ptr<TournamentFunctions> _tournaments;
    std::unique_ptr<ProfileFunctions> _profiles;
    std::unique_ptr<Metrics> _metrics;
    std::unique_ptr<InstallKeys> _installKeys;
    std::unique_ptr<ClientAddress> _clientAddress;
    std::unique_ptr<EventRetention> _eventRetention;
    std::unique_ptr<DatabaseHealth> _health;
    // Route objects own the handlers' state, so they live as long as the HTTP server.
    std::unique_ptr<AccountRoutes> _accountRoutes;
    std::unique_ptr<CallableRoutes> _callableRoutes;
    std::unique_ptr<TimeRoutes> _timeRoutes;
    std::unique_ptr<TuningRoutes> _tuningRoutes;
    std::unique_ptr<EventRoutes> _eventRoutes;
    std::unique_ptr<OpsRoutes> _opsRoutes;
    std::unique_ptr<OperatorConsole> _console;
    std::unique_ptr<RequestRouter> _router;
    std::unique_ptr<HttpServer> _http;
};

}  // namespace backend
