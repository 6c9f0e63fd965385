/*
 * Assembles the backend from a ServerSettings and serves it over HTTP. Start first clears an
 * earlier run with Stop, then BuildServices makes the storage and the objects that work on it,
 * BuildRoutes ties them to the router, and the HttpServer comes last, so requests find their
 * handlers in place. The services are handed references to one another, which fixes both the order
 * they are built in and the order Stop releases them. A build step that fails returns false and
 * leaves the reason in _error for LastError.
 */
#include "server/BackendServer.h"

#include <cstdio>
#include <set>

#include "server/auth/AccountRoutes.h"
#include "server/auth/AccountService.h"
#include "server/auth/FileMailer.h"
#include "server/auth/InstallKeys.h"
#include "server/auth/NullMailer.h"
#include "server/auth/PasswordHasher.h"
#include "server/auth/SigningKeyStore.h"
#include "server/auth/TokenSigner.h"
#include "server/console/ConsoleToken.h"
#include "server/console/OperatorConsole.h"
#include "server/core/SystemClock.h"
#include "server/functions/CallableRoutes.h"
#include "server/functions/ProfileFunctions.h"
#include "server/functions/ScoreHash.h"
#include "server/functions/TournamentFunctions.h"
#include "server/http/ClientAddress.h"
#include "server/http/EventRetention.h"
#include "server/http/EventRoutes.h"
#include "server/http/HttpServer.h"
#include "server/http/Metrics.h"
#include "server/http/OpsRoutes.h"
#include "server/http/RequestRouter.h"
#include "server/http/TimeRoutes.h"
#include "server/http/TuningRoutes.h"
#include "server/plausibility/ScorePlausibility.h"
#include "server/storage/DatabaseHealth.h"
#include "server/storage/PostgresAccountLimiter.h"
#include "server/storage/PostgresStorage.h"
#include "server/storage/StorageFactory.h"

namespace backend {
namespace {

// Profiles are at most 1 MiB; Base64 and the JSON around them add a third.
constexpr size_t SYNC_BODY = 1536 * 1024;
constexpr size_t FUNCTION_BODY = 4 * 1024;
constexpr size_t HASH_PREFIX_LENGTH = 7;
// /healthz says 503 once the database has not answered a ping for a second.
constexpr int HEALTH_PING_MILLIS = 250;
constexpr int HEALTH_STALE_MILLIS = 1000;

}  // namespace

// Defined here because the header only forward-declares the member types, and unique_ptr needs
// them complete to destroy them.
BackendServer::BackendServer() = default;

BackendServer::~BackendServer() { Stop(); }

// A key in the settings wins and the key file is then not touched.
bool BackendServer::ResolveSigningKey(const ServerSettings& settings, std::string& key) {
    if (!settings.SigningKey.empty()) {
        key = settings.SigningKey;
        return true;
    }
    return SigningKeyStore::LoadOrCreate(settings.SigningKeyFile, key, _error);
}

// Needs _storage open. Any storage other than PostgreSQL makes the cast yield null, and
// AccountService is then given no shared limiter.
std::unique_ptr<AccountLimiter> BackendServer::SharedAccountLimiter(const ServerSettings& settings) {
    // On PostgreSQL several instances may serve the same players, so the counts live there.
    auto* postgres = dynamic_cast<PostgresStorage*>(_storage.get());
    if (!postgres) return nullptr;
    return std::make_unique<PostgresAccountLimiter>(postgres->Pool(), AccountService::AccountLimitsOf(settings));
}

// Without a file this succeeds and leaves _plausibility null; a file that is named but does not
// load fails the whole start. Needs _storage and _metrics built.
bool BackendServer::BuildPlausibility(const ServerSettings& settings) {
    if (settings.WaveCeilingsFile.empty()) {
        std::fprintf(stderr,
                     "backend: no wave ceilings file is set: tournament scores are not checked for plausibility\n");
        return true;
    }
    auto ceilings = WaveCeilings::Load(settings.WaveCeilingsFile, _error);
    if (!ceilings) {
        _error = "wave ceilings: " + _error;
        return false;
    }
    _plausibility = std::make_unique<ScorePlausibility>(*_storage, std::move(*ceilings), *_metrics);
    return true;
}

// Cheap checks of the settings come first, so a bad prefix or token is reported before a key file
// or database is touched.
bool BackendServer::BuildServices(const ServerSettings& settings) {
    // The setting is empty by default, so a start that never sets the prefix ends here.
    if (settings.HashPrefix.size() != HASH_PREFIX_LENGTH) {
        _error = "the hash prefix setting must be exactly 7 characters";
        return false;
    }
    // An empty token passes, and _console then stays null.
    if (!settings.ConsoleToken.empty() && settings.ConsoleToken.size() < ConsoleToken::MIN_LENGTH) {
        _error = "the console token must be at least 16 characters (or empty, to turn the console off)";
        return false;
    }
    std::string key;
    if (!ResolveSigningKey(settings, key)) return false;
    // A TimeSource from the caller replaces the system clock, and ClockOffsetSeconds is then not
    // applied.
    _clock = settings.TimeSource ? settings.TimeSource : std::make_shared<SystemClock>(settings.ClockOffsetSeconds);
    // Mind the units in the braces: the connect timeout is in seconds, the other two in
    // milliseconds.
    _storage = StorageFactory::Open(settings.Database, settings.DatabaseConnections(), _error,
                                    {settings.DatabaseConnectTimeoutSeconds, settings.DatabaseStatementTimeoutMillis,
                                     settings.DatabaseAcquireTimeoutMillis});
    if (!_storage) return false;
    _hasher = std::make_unique<PasswordHasher>(settings.PasswordOpsLimit, settings.PasswordMemLimit,
                                               settings.PasswordHashConcurrency);
    // The same key also goes to InstallKeys and OperatorConsole below, so replacing it affects
    // those as well as the ID tokens.
    _signer = std::make_unique<TokenSigner>(key, settings.TokenIssuer, settings.IdTokenLifetimeSeconds);
    // Only the exact text "none" drops mails; every other value selects the file transport.
    if (settings.MailTransport == "none")
        _mailer = std::make_unique<NullMailer>();
    else
        _mailer = std::make_unique<FileMailer>(settings.MailOutbox);
    _accounts = std::make_unique<AccountService>(*_storage, *_hasher, *_signer, *_mailer, *_clock, settings,
                                                 SharedAccountLimiter(settings));
    _scoreHash = std::make_unique<ScoreHash>(settings.HashPrefix);
    // Must precede BuildPlausibility, which dereferences _metrics.
    _metrics = std::make_unique<Metrics>();
    if (!BuildPlausibility(settings)) return false;
    // The plausibility check is passed as a plain pointer because it may be null; this class keeps
    // ownership.
    _tournaments = std::make_unique<TournamentFunctions>(*_storage, *_scoreHash, settings.TournamentCapacity,
                                                         settings.TournamentCacheMillis, _plausibility.get());
    _profiles = std::make_unique<ProfileFunctions>(*_storage);
    _installKeys = std::make_unique<InstallKeys>(key);
    _clientAddress = std::make_unique<ClientAddress>(
        std::set<std::string>(settings.TrustedProxies.begin(), settings.TrustedProxies.end()));
    _eventRetention =
        std::make_unique<EventRetention>(*_storage, *_clock, settings.EventRetentionDays, settings.EventStoreMaxEvents);
    _eventRetention->Start(settings.EventSweepSeconds);
    _health = std::make_unique<DatabaseHealth>(*_storage, HEALTH_PING_MILLIS, HEALTH_STALE_MILLIS);
    _health->Start();
    if (!settings.ConsoleToken.empty())
        _console = std::make_unique<OperatorConsole>(*_storage, *_metrics, *_clock, *_clientAddress,
                                                     settings.ConsoleToken, key);
    return true;
}

// Needs a successful BuildServices. The lambdas capture this and follow the member pointers at
// call time, so the services must outlive the last request.
void BackendServer::BuildRoutes(const ServerSettings& settings) {
    _router = std::make_unique<RequestRouter>();
    RouteRegistrar routes(*_router, *_metrics);

    _accountRoutes = std::make_unique<AccountRoutes>(*_accounts, *_clientAddress);
    _accountRoutes->Register(routes);
    _callableRoutes = std::make_unique<CallableRoutes>(*_accounts, *_clock);
    // A whole profile travels in this call, hence the larger body limit than the others get.
    _callableRoutes->Add("syncData", SYNC_BODY, [this](const FunctionCall& call) { return _profiles->Sync(call); });
    _callableRoutes->Add("userSetNickname", FUNCTION_BODY,
                         [this](const FunctionCall& call) { return _profiles->SetNickname(call); });
    _callableRoutes->Add("getTournament", FUNCTION_BODY,
                         [this](const FunctionCall& call) { return _tournaments->Get(call); });
    _callableRoutes->Add("joinTournament", FUNCTION_BODY,
                         [this](const FunctionCall& call) { return _tournaments->Join(call); });
    _callableRoutes->Add("claimTournament", FUNCTION_BODY,
                         [this](const FunctionCall& call) { return _tournaments->Claim(call); });
    _callableRoutes->Add("updateTournament", FUNCTION_BODY,
                         [this](const FunctionCall& call) { return _tournaments->Update(call); });
    _callableRoutes->Register(routes);
    _timeRoutes = std::make_unique<TimeRoutes>(*_clock);
    _timeRoutes->Register(routes);
    _tuningRoutes = std::make_unique<TuningRoutes>(settings.RemoteTuning);
    _tuningRoutes->Register(routes);
    _eventRoutes = std::make_unique<EventRoutes>(*_storage, *_accounts, *_installKeys, *_eventRetention,
                                                 *_clientAddress, *_clock, settings);
    _eventRoutes->Register(routes);
    _opsRoutes = std::make_unique<OpsRoutes>(*_health, *_metrics);
    _opsRoutes->Register(routes);
    if (_console) _console->Register(routes);
}

// Stopping first lets the same object be started again, with new settings. Clearing _error keeps
// LastError about this attempt.
int BackendServer::Start(const ServerSettings& settings) {
    Stop();
    _error.clear();
    if (!BuildServices(settings)) return -1;
    BuildRoutes(settings);
    _http = std::make_unique<HttpServer>(*_router, settings.Http);
    int port = _http->Start(settings.ListenHost, settings.Port, _error);
    // Stop leaves _error alone, so the reason for the failed bind survives the clean-up.
    if (port < 0) Stop();
    return port;
}

// Resetting an empty pointer does nothing, so this also works on a server that was never started
// or only partly built. Users go before what they use. The hasher, signer, mailer, score hash,
// metrics and clock stay until the next Start replaces them.
void BackendServer::Stop() {
    // Connections go first, so no handler is left running when the services go.
    _http.reset();
    // BuildServices sets _console and _plausibility only when configured, so without these resets
    // a restart with the console turned off would still register the old one.
    _console.reset();
    _opsRoutes.reset();
    _eventRoutes.reset();
    _eventRetention.reset();
    _health.reset();
    _installKeys.reset();
    _clientAddress.reset();
    _tuningRoutes.reset();
    _timeRoutes.reset();
    _callableRoutes.reset();
    _accountRoutes.reset();
    _router.reset();
    _profiles.reset();
    _tournaments.reset();
    _plausibility.reset();
    _accounts.reset();
    // Last, since the accounts, profiles, tournaments, events, health and console objects were all
    // given a reference to it.
    _storage.reset();
}

}  // namespace backend
