#pragma once

#include "engine/io/HttpResponse.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace httplib {
class Client;
class Result;
enum class Error;
}  // namespace httplib

namespace ringfort {

class Url;

/// A blocking HTTP and HTTPS client. Calls may come from several threads at once; connections
/// are kept alive and reused per server. HTTPS verifies the server's certificate.
class HttpClient {
public:
    /// Extra parts of one request.
    struct RequestOptions {
        /// Header lines to send.
        HttpHeaders Headers;
        /// Sent as "Authorization: Bearer <token>" when not empty.
        std::string BearerToken;
        /// Content type of a POST body.
        std::string ContentType = "application/json";
        /// Limit on the whole request in seconds, on top of the connect and read limits; 0 for none.
        int TotalTimeoutSeconds = 0;
        /// Largest answer body taken; a longer one ends the request as a failure while it arrives,
        /// so a server cannot make the client hold more than this.
        size_t MaxBodyBytes = DEFAULT_MAX_BODY_BYTES;
    };

    /// A client with the given connect and read time-outs in seconds.
    explicit HttpClient(int connectTimeoutSeconds = DEFAULT_TIMEOUT_SECONDS,
                        int readTimeoutSeconds = DEFAULT_TIMEOUT_SECONDS);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Sets how long establishing a connection may take, in seconds.
    void SetConnectTimeout(int seconds);
    /// Sets how long the server may stay silent while sending or receiving, in seconds.
    void SetReadTimeout(int seconds);
    /// Uses this file of trusted certificates (PEM) for HTTPS instead of the system's.
    void SetCaCertificateFile(std::string path);

    /// Sends a GET to an absolute URL.
    HttpResponse Get(std::string_view url, const RequestOptions& options);
    /// Sends a GET with no extra parts.
    HttpResponse Get(std::string_view url);
    /// Sends a POST of body to an absolute URL.
    HttpResponse Post(std::string_view url, std::string_view body, const RequestOptions& options);
    /// Sends a POST of a JSON body with no extra parts.
    HttpResponse Post(std::string_view url, std::string_view body);
    /// Drops every idle kept-alive connection.
    void CloseIdleConnections();

    /// Time-outs used when none are given.
    static constexpr int DEFAULT_TIMEOUT_SECONDS = 10;
    /// Largest answer body taken when a request names no limit of its own.
    static constexpr size_t DEFAULT_MAX_BODY_BYTES = 16 * 1024 * 1024;
    /// Idle connections kept per server.
    static constexpr size_t MAX_IDLE_PER_ORIGIN = 4;

private:
    struct Settings {
        int ConnectTimeoutSeconds;
        int ReadTimeoutSeconds;
        std::string CaCertificateFile;
    };

    struct Exchange {
        std::string_view Method;
        const Url& Target;
        std::string_view Body;
        const RequestOptions& Options;
        // Set when the answer was cut off for its size.
        bool* TooLarge;
        // Receives the answer's body as it arrives.
        std::string* AnswerBody;
        Settings Limits{};
    };

    HttpResponse Send(std::string_view method, std::string_view url, std::string_view body,
                      const RequestOptions& options);
    static httplib::Result Perform(httplib::Client& client, const Exchange& exchange);
    static bool MayRetryOnFreshConnection(std::string_view method, httplib::Error error);
    // Takes a pooled connection to the URL's origin (reused = true) or opens a new one.
    std::unique_ptr<httplib::Client> Acquire(const Url& url, Settings& settings, bool& reused);
    static std::unique_ptr<httplib::Client> NewClient(const Url& url, const Settings& settings);
    void Release(const std::string& origin, std::unique_ptr<httplib::Client> client);

    std::mutex _mutex;
    Settings _settings;
    std::map<std::string, std::vector<std::unique_ptr<httplib::Client>>> _idle;
};

}  // namespace ringfort
