#include "engine/io/HttpClient.h"

#include "engine/io/Url.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>

namespace ringfort {

namespace {

using Clock = std::chrono::steady_clock;

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// A header that could split the request into two is refused rather than sent.
bool HeadersAreSafe(const HttpHeaders& headers, const std::string& bearerToken) {
    if (HasLineBreak(bearerToken)) return false;
    return std::none_of(headers.begin(), headers.end(), [](const auto& header) {
        return header.first.empty() || HasLineBreak(header.first) || HasLineBreak(header.second) ||
               header.first.find(':') != std::string::npos;
    });
}

std::string Describe(httplib::Error error) {
    switch (error) {
        case httplib::Error::Connection:
            return "could not connect";
        case httplib::Error::ConnectionTimeout:
            return "connecting timed out";
        case httplib::Error::Read:
            return "no complete answer (read time-out, or the connection was closed)";
        case httplib::Error::Write:
            return "the request could not be sent";
        case httplib::Error::Canceled:
            return "the whole request took longer than its time-out";
        case httplib::Error::SSLConnection:
            return "the secure connection failed";
        case httplib::Error::SSLLoadingCerts:
            return "the trusted certificates could not be loaded";
        case httplib::Error::SSLServerVerification:
            return "the server's certificate is not trusted";
        default:
            return "failed (" + httplib::to_string(error) + ")";
    }
}

HttpResponse Failure(std::string_view method, std::string_view url, const std::string& reason) {
    HttpResponse response;
    response.Error = std::string(method) + " " + std::string(url) + ": " + reason;
    return response;
}

}  // namespace

HttpClient::HttpClient(int connectTimeoutSeconds, int readTimeoutSeconds)
    : _settings{connectTimeoutSeconds, readTimeoutSeconds, {}} {}

HttpClient::~HttpClient() = default;

void HttpClient::SetConnectTimeout(int seconds) {
    std::lock_guard lock(_mutex);
    _settings.ConnectTimeoutSeconds = seconds;
}

void HttpClient::SetReadTimeout(int seconds) {
    std::lock_guard lock(_mutex);
    _settings.ReadTimeoutSeconds = seconds;
}

void HttpClient::SetCaCertificateFile(std::string path) {
    std::lock_guard lock(_mutex);
    _settings.CaCertificateFile = std::move(path);
    // Pooled connections were made with the old trust settings.
    _idle.clear();
}

HttpResponse HttpClient::Get(std::string_view url, const RequestOptions& options) {
    return Send("GET", url, {}, options);
}

HttpResponse HttpClient::Get(std::string_view url) { return Send("GET", url, {}, RequestOptions{}); }

HttpResponse HttpClient::Post(std::string_view url, std::string_view body, const RequestOptions& options) {
    return Send("POST", url, body, options);
}

HttpResponse HttpClient::Post(std::string_view url, std::string_view body) {
    return Send("POST", url, body, RequestOptions{});
}

void HttpClient::CloseIdleConnections() {
    std::lock_guard lock(_mutex);
    _idle.clear();
}

HttpResponse HttpClient::Send(std::string_view method, std::string_view url, std::string_view body,
                              const RequestOptions& options) {
    auto parsed = Url::Parse(url);
    if (!parsed) return Failure(method, url, "not an absolute http or https URL");
    if (!HeadersAreSafe(options.Headers, options.BearerToken))
        return Failure(method, url, "a header name or value is malformed");
    bool tooLarge = false;
    std::string answerBody;
    Exchange exchange{method, *parsed, body, options, &tooLarge, &answerBody};
    bool reused = false;
    auto client = Acquire(*parsed, exchange.Limits, reused);
    if (!client->is_valid()) return Failure(method, url, "this build cannot open " + parsed->Scheme() + " connections");
    httplib::Result result = Perform(*client, exchange);
    if (!result && reused && MayRetryOnFreshConnection(method, result.error())) {
        // The server may have closed the pooled connection just as it was taken.
        answerBody.clear();
        client = NewClient(*parsed, exchange.Limits);
        result = Perform(*client, exchange);
    }
    if (!result && tooLarge)
        return Failure(method, url, "the answer is larger than " + std::to_string(options.MaxBodyBytes) + " bytes");
    if (!result) return Failure(method, url, Describe(result.error()));
    HttpResponse response;
    response.Ok = true;
    response.Status = result->status;
    response.Body = std::move(answerBody);
    response.Headers.assign(result->headers.begin(), result->headers.end());
    Release(parsed->Origin(), std::move(client));
    return response;
}

httplib::Result HttpClient::Perform(httplib::Client& client, const Exchange& exchange) {
    const RequestOptions& options = exchange.Options;
    httplib::Headers headers(options.Headers.begin(), options.Headers.end());
    if (!options.BearerToken.empty()) headers.emplace("Authorization", "Bearer " + options.BearerToken);

    int total = options.TotalTimeoutSeconds;
    auto limit = [total](int seconds) { return total > 0 ? std::min(seconds, total) : seconds; };
    client.set_connection_timeout(limit(exchange.Limits.ConnectTimeoutSeconds));
    client.set_read_timeout(limit(exchange.Limits.ReadTimeoutSeconds));
    client.set_write_timeout(limit(exchange.Limits.ReadTimeoutSeconds));
    bool hasDeadline = total > 0;
    auto deadline = Clock::now() + std::chrono::seconds(total);
    size_t maxBody = options.MaxBodyBytes;
    bool* tooLarge = exchange.TooLarge;
    std::string* body = exchange.AnswerBody;
    httplib::Request request;
    request.method = std::string(exchange.Method);
    request.path = exchange.Target.Target();
    request.headers = std::move(headers);
    if (exchange.Method != "GET") {
        request.body = std::string(exchange.Body);
        request.set_header("Content-Type", options.ContentType);
    }
    // The body is taken piece by piece as it arrives, with or without a length announced, so a
    // request ends as soon as its answer grows past the limit rather than once it is all held.
    request.content_receiver = [=](const char* data, size_t length, uint64_t, uint64_t announced) {
        if (announced > maxBody || body->size() + length > maxBody) {
            *tooLarge = true;
            return false;
        }
        body->append(data, length);
        return !hasDeadline || Clock::now() < deadline;
    };
    request.progress = [=](uint64_t, uint64_t) { return !hasDeadline || Clock::now() < deadline; };
    try {
        return client.send(request);
    } catch (const std::exception&) {
        return httplib::Result{nullptr, httplib::Error::Unknown};
    }
}

bool HttpClient::MayRetryOnFreshConnection(std::string_view method, httplib::Error error) {
    // A request that could not be written never reached the server; a GET may be repeated anyway.
    if (error == httplib::Error::Write) return true;
    return method == "GET" && error == httplib::Error::Read;
}

std::unique_ptr<httplib::Client> HttpClient::Acquire(const Url& url, Settings& settings, bool& reused) {
    {
        std::lock_guard lock(_mutex);
        settings = _settings;
        auto& idle = _idle[url.Origin()];
        if (!idle.empty()) {
            auto client = std::move(idle.back());
            idle.pop_back();
            reused = true;
            return client;
        }
    }
    reused = false;
    return NewClient(url, settings);
}

std::unique_ptr<httplib::Client> HttpClient::NewClient(const Url& url, const Settings& settings) {
    auto client = std::make_unique<httplib::Client>(url.Origin());
    client->set_keep_alive(true);
    if (url.Scheme() == "https") {
        client->enable_server_certificate_verification(true);
        if (!settings.CaCertificateFile.empty()) client->set_ca_cert_path(settings.CaCertificateFile);
    }
    return client;
}

void HttpClient::Release(const std::string& origin, std::unique_ptr<httplib::Client> client) {
    std::lock_guard lock(_mutex);
    auto& idle = _idle[origin];
    if (idle.size() < MAX_IDLE_PER_ORIGIN) idle.push_back(std::move(client));
}

}  // namespace ringfort
