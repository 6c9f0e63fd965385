#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace ringfort {

/// Where this process reaches its backend: the base URL of the embedded server, of a remote one,
/// or empty when the game runs offline. Start-up sets it once from the program's flags; the
/// online controllers read their default hosts from it.
class BackendEndpoint {
public:
    /// Uses baseUrl ("http://127.0.0.1:8787", a path prefix allowed); trailing slashes are dropped.
    /// An empty text means offline. Returns false, changing nothing, for text that is not an
    /// absolute http(s) URL or that carries a query or fragment.
    bool SetBaseUrl(std::string_view baseUrl);
    /// Forgets the backend: the game is offline from now on.
    void SetOffline() { _baseUrl.clear(); }
    /// The base URL, or empty when offline.
    const std::string& BaseUrl() const { return _baseUrl; }
    /// Where the backend inside this process writes its mail (a folder), empty for any other.
    void SetMailFolder(std::string folder) { _mailFolder = std::move(folder); }
    const std::string& MailFolder() const { return _mailFolder; }
    /// True when no backend is configured.
    bool IsOffline() const { return _baseUrl.empty(); }

    /// True when text can serve as a base URL: http or https, a host, no query or fragment.
    static bool IsValidBaseUrl(std::string_view text);
    /// text without its trailing slashes.
    static std::string WithoutTrailingSlashes(std::string_view text);

    /// The endpoint of this process.
    static BackendEndpoint& Main();

private:
    std::string _baseUrl;
    std::string _mailFolder;
};

}  // namespace ringfort
