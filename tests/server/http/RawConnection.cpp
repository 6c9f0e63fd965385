#include "tests/server/http/RawConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

RawConnection::RawConnection(int port, const std::string& from) {
    _socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    // local.sin_port stays 0, so the kernel picks a free port; binding before connecting is what
    // fixes the source address the server sees.
    if (::bind(_socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(_socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        ::close(_socket);
        _socket = -1;
    }
}

RawConnection::~RawConnection() {
    if (_socket >= 0) ::close(_socket);
}

bool RawConnection::Send(const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL makes a write to a closed connection return an error instead of raising
        // SIGPIPE, which would end the test process.
        ssize_t n = ::send(_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

std::string RawConnection::ReadToClose(double seconds) {
    std::string received;
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
    char chunk[4096];
    while (std::chrono::steady_clock::now() < until) {
        pollfd ready{_socket, POLLIN, 0};
        if (::poll(&ready, 1, 50) <= 0) continue;
        ssize_t n = ::recv(_socket, chunk, sizeof chunk, 0);
        if (n <= 0) break;
        received.append(chunk, static_cast<size_t>(n));
    }
    return received;
}

std::string RawConnection::ReadAnswerHead(double seconds) {
    std::string received;
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
    char byte = 0;
    // Reading single bytes stops exactly after the blank line, so a body stays in the socket for a
    // later read.
    while (received.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < until) {
        pollfd ready{_socket, POLLIN, 0};
        if (::poll(&ready, 1, 50) <= 0) continue;
        if (::recv(_socket, &byte, 1, 0) <= 0) break;
        received += byte;
    }
    return received;
}

bool RawConnection::ClosedByServer(double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
    char chunk[4096];
    while (std::chrono::steady_clock::now() < until) {
        pollfd ready{_socket, POLLIN, 0};
        if (::poll(&ready, 1, 50) <= 0) continue;
        // Zero is an orderly close and a negative result an error such as a reset; both count as
        // closed, while data is discarded.
        if (::recv(_socket, chunk, sizeof chunk, 0) <= 0) return true;
    }
    return false;
}

int StatusOf(const std::string& answer) {
    // "HTTP/1.1 204" has 12 characters with the status starting at index 9, so shorter text cannot
    // hold a full code.
    if (answer.rfind("HTTP/1.", 0) != 0 || answer.size() < 12) return 0;
    return std::atoi(answer.c_str() + 9);
}
