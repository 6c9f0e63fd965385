/*
 * Settles on one backend address and builds the game's remote config, account and function clients
 * on it. Connect records the choice in the shared BackendEndpoint first, starting a local server
 * if asked, and then reads the endpoint back to construct the clients. A failed choice turns the
 * endpoint offline but still builds all three, so the accessors, which dereference them unchecked,
 * work after any Connect and not before it.
 */
#include "app/ringfort/EmbeddedBackend.h"

#include "app/ringfort/GameProgram.h"
#include "game/rules/online/BackendEndpoint.h"
#include "game/rules/online/Util.h"
#include "services/CallableFunctionsClient.h"
#include "services/RestAccountService.h"
#include "server/BackendServer.h"
#include "server/ServerSettingsFile.h"
#include "services/BackendRemoteConfigService.h"
#include "services/BuildSettings.h"
#include "services/LocalRemoteConfigService.h"

namespace ringfort {

EmbeddedBackend::EmbeddedBackend() = default;

EmbeddedBackend::~EmbeddedBackend() { Stop(); }

bool EmbeddedBackend::Connect(const std::string& choice, const std::filesystem::path& dataFolder, std::string& error) {
    bool ok = true;
    if (choice == "offline") {
        BackendEndpoint::Main().SetOffline();
    } else if (choice == "embedded") {
        ok = StartEmbedded(dataFolder, error);
        if (!ok) BackendEndpoint::Main().SetOffline();
    } else if (!BackendEndpoint::Main().SetBaseUrl(choice)) {
        error = "--backend wants embedded, offline or an http(s) URL, got \"" + choice + "\"";
        BackendEndpoint::Main().SetOffline();
        ok = false;
    }
    // The endpoint is asked rather than choice, so an embedded start or URL that failed above also
    // gets the local tuning file.
    if (BackendEndpoint::Main().IsOffline())
        _remoteConfig =
            std::make_unique<LocalRemoteConfigService>(GameProgram::GameDataFolder() / "remote_tuning.json");
    else
        _remoteConfig = std::make_unique<BackendRemoteConfigService>(BackendEndpoint::Main().BaseUrl());
    // Offline, the accounts and functions fail every call, as a lost connection would.
    _accounts = std::make_unique<RestAccountService>(BackendEndpoint::Main().BaseUrl(), dataFolder / SESSION_FILE);
    _accounts->Start();
    // The functions client is handed the account service, so that one is built first; the member
    // order in the class also destroys it last.
    _functions = std::make_unique<CallableFunctionsClient>(BackendEndpoint::Main().BaseUrl(), *_accounts);
    return ok;
}

bool EmbeddedBackend::StartEmbedded(const std::filesystem::path& dataFolder, std::string& error) {
    backend::ServerSettings settings;
    settings.ListenHost = "127.0.0.1";
    // Port 0 lets the system pick a free port. Start returns the real one, which goes into the
    // base URL below.
    settings.Port = 0;
    settings.Database = "sqlite:" + (dataFolder / "backend.db").string();
    settings.SigningKeyFile = (dataFolder / "backend-signing.key").string();
    settings.MailOutbox = (dataFolder / "mail-outbox").string();
    settings.HashPrefix = BuildSettings::Main().GetOr("HashPrefix", "");
    // One player's connections: one loop and a few handler threads are plenty.
    settings.Http.EventThreads = 1;
    settings.Http.WorkerThreads = 4;
    // Read once here, so Util::ClockOffsetSeconds has to be set before Connect.
    settings.ClockOffsetSeconds = Util::ClockOffsetSeconds;
    settings.WaveCeilingsFile = (GameProgram::GameDataFolder() / "wave_ceilings.json").string();
    if (!backend::ServerSettingsFile::LoadTuningFile((GameProgram::GameDataFolder() / "remote_tuning.json").string(),
                                                     settings, error))
        return false;
    _server = std::make_unique<backend::BackendServer>();
    int port = _server->Start(settings);
    if (port <= 0) {
        // The message is taken from the server before the reset destroys it.
        error = "the embedded backend did not start: " + _server->LastError();
        _server.reset();
        return false;
    }
    BackendEndpoint::Main().SetMailFolder(settings.MailOutbox);
    return BackendEndpoint::Main().SetBaseUrl("http://127.0.0.1:" + std::to_string(port));
}

RemoteConfigService& EmbeddedBackend::RemoteConfig() { return *_remoteConfig; }

AccountService& EmbeddedBackend::Accounts() { return *_accounts; }

RemoteFunctions& EmbeddedBackend::Functions() { return *_functions; }

// Does nothing without a server, so the destructor may call it again after an explicit Stop.
void EmbeddedBackend::Stop() {
    if (_server) _server->Stop();
    _server.reset();
}

}  // namespace ringfort
