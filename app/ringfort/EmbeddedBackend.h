#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace backend {
class BackendServer;
}

namespace ringfort {

class RemoteConfigService;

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
    /// Stops the embedded server (call after the engine is gone, so no connection holds it).
    void Stop();

private:
    bool StartEmbedded(const std::filesystem::path& dataFolder, std::string& error);

    std::unique_ptr<backend::BackendServer> _server;
    std::unique_ptr<RemoteConfigService> _remoteConfig;
};

}  // namespace ringfort
