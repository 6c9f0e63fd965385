// The backend's request handlers, in this process, behind its real HTTP layer on loopback. The
// first byte picks the route and whether a signed-in player's token goes with the request; the
// rest is the body. Any crash, sanitizer report or hang in a handler ends the run as a finding.
#include "tests/fuzz/FuzzInput.h"

#include "engine/io/HttpClient.h"
#include "server/BackendServer.h"
#include "server/ServerSettings.h"

#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>

using namespace backend;
using ringfort::HttpClient;
using ringfort::HttpResponse;

namespace {

const char* const ROUTES[] = {
    "/v1/accounts:signUp",
    "/v1/accounts:signInWithPassword",
    "/v1/accounts:sendOobCode",
    "/v1/accounts:resetPassword",
    "/v1/token",
    "/v1/events",
    "/v1/functions/syncData",
    "/v1/functions/getTournament",
    "/v1/functions/joinTournament",
    "/v1/functions/updateTournament",
    "/v1/functions/userSetNickname",
    "/v1/functions/claimTournament",
};

// A kept-alive connection that writes each request in one piece: a request written as headers
// and then body waits out the peer's delayed acknowledgement, some 40 ms a request.
class Connection {
public:
    explicit Connection(int port) : _port(port) {}
    ~Connection() { Close(); }

    /// Sends the request and reads the whole answer; false when the connection ended first.
    bool Exchange(const std::string& request) {
        if (_socket < 0 && !Open()) return false;
        if (!SendAll(request) || !ReadAnswer()) {
            Close();
            return false;
        }
        return true;
    }

private:
    bool Open() {
        _socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (_socket < 0) return false;
        int one = 1;
        ::setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        timeval wait{HANG_SECONDS, 0};
        ::setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(_port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            Close();
            return false;
        }
        return true;
    }

    void Close() {
        if (_socket >= 0) ::close(_socket);
        _socket = -1;
        _buffer.clear();
    }

    bool SendAll(const std::string& bytes) {
        for (size_t sent = 0; sent < bytes.size();) {
            ssize_t n = ::send(_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += size_t(n);
        }
        return true;
    }

    // Reads one answer: its head, then as many body bytes as its Content-Length names.
    bool ReadAnswer() {
        size_t headEnd;
        while ((headEnd = _buffer.find("\r\n\r\n")) == std::string::npos)
            if (!Receive()) return false;
        size_t length = 0;
        std::string head = _buffer.substr(0, headEnd);
        for (char& c : head) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (auto at = head.find("content-length:"); at != std::string::npos)
            length = std::strtoul(head.c_str() + at + 15, nullptr, 10);
        while (_buffer.size() < headEnd + 4 + length)
            if (!Receive()) return false;
        _buffer.erase(0, headEnd + 4 + length);
        return head.find("connection: close") == std::string::npos || (Close(), true);
    }

    bool Receive() {
        char chunk[16384];
        ssize_t n = ::recv(_socket, chunk, sizeof chunk, 0);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A handler that never answers is a finding like a crash.
            std::fprintf(stderr, "the backend did not answer within %d s\n", HANG_SECONDS);
            std::abort();
        }
        if (n <= 0) return false;
        _buffer.append(chunk, size_t(n));
        return true;
    }

    static constexpr int HANG_SECONDS = 20;
    int _port;
    int _socket = -1;
    std::string _buffer;
};

// One backend for the whole run, with one player signed up whose token the requests may carry.
class Backend {
public:
    Backend() {
        std::filesystem::path base =
            std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        _folder = base / ("ringfort-server-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(_folder);
        ServerSettings settings;
        settings.Port = 0;
        settings.Database = "sqlite:" + (_folder / "backend.db").string();
        settings.DatabasePoolSize = 2;
        settings.SigningKeyFile = (_folder / "signing.key").string();
        settings.MailTransport = "none";
        settings.HashPrefix = "fuzzing";
        settings.PasswordOpsLimit = 1;  // the handlers are under test, not the hash's cost
        settings.PasswordMemLimit = 8192;
        // Rate limits would soon refuse every request before its handler reads it.
        settings.SignInFailuresPerAccount = 1 << 30;
        settings.SignInAttemptsPerAddress = 1 << 30;
        settings.ResetMailsPerAccount = 1 << 30;
        int port = _server.Start(settings);
        if (port <= 0) {
            std::fprintf(stderr, "the backend did not start: %s\n", _server.LastError().c_str());
            std::abort();
        }
        _base = "http://127.0.0.1:" + std::to_string(port);
        _connection = std::make_unique<Connection>(port);
        SignUp();
    }

    void Send(const std::string& route, bool withToken, std::string_view body) {
        std::string request = "POST " + route + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
        if (withToken) request += "Authorization: Bearer " + _token + "\r\n";
        request += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
        request += body;
        // A connection the server closed (after a refusal, say) is opened afresh once.
        if (!_connection->Exchange(request)) (void)_connection->Exchange(request);
    }

private:
    void SignUp() {
        nlohmann::json request{
            {"email", "fuzz@example.com"}, {"password", "fuzzing-password"}, {"returnSecureToken", true}};
        HttpResponse answer = _client.Post(_base + "/v1/accounts:signUp", request.dump());
        auto parsed = nlohmann::json::parse(answer.Body, nullptr, false);
        if (parsed.is_object() && parsed.contains("idToken") && parsed["idToken"].is_string())
            _token = parsed["idToken"].get<std::string>();
    }

    std::filesystem::path _folder;
    BackendServer _server;
    HttpClient _client{5, 5};
    std::string _base;
    std::string _token;
    std::unique_ptr<Connection> _connection;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Backend backend;
    if (size == 0) return 0;
    const size_t routes = std::size(ROUTES);
    backend.Send(ROUTES[data[0] % routes], (data[0] / routes) % 2 == 1, ringfort::fuzz::Text(data + 1, size - 1));
    return 0;
}
