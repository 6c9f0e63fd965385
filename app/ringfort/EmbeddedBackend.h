#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace backend {
class BackendServer;
}

namespace ringfort {

class AccountService;
class RemoteConfigService;
class RemoteFunctions;
class RestAccountService;
class CallableFunctionsClient;

/// Where the game finds its backend: a server started inside the game on a loopback port with
/// its database in the data folder (the default), a running server at a URL, or none.
class EmbeddedBackend {
public:
    EmbeddedBackend();
    ~EmbeddedBackend();

    /// Connects the game according to choice ("embedded", "offline" or an http(s) URL); false
    /// with a message in error when that is impossible (the game then plays offline).
    bool Connect(const std::string& choice, const std::filesystem::path& dataFolder, std::string& error);
    /// The remote tuning source for this backend: from the server, or the local file offline.
    RemoteConfigService& RemoteConfig();
    /// The player's account on this backend (remembered in the data folder) and its functions.
    AccountService& Accounts();
    RemoteFunctions& Functions();
    /// Stops the embedded server (call after the engine is gone, so no connection holds it).
    void Stop();

private:
    bool StartEmbedded(const std::filesystem::path& dataFolder, std::string& error);

    std::unique_ptr<backend::BackendServer> _server;
    static constexpr const char* SESSION_FILE = "account-session.json";

    std::unique_ptr<RemoteConfigService> _remoteConfig;
    std::unique_ptr<RestAccountService> _accounts;
    std::unique_ptr<CallableFunctionsClient> _functions;
};

}  // namespace ringfort
