/*
 * Checks how HttpClient treats the certificate of an HTTPS server on 127.0.0.1. The fixture
 * creates a temporary folder and a certificate in it, LoopbackTlsServer serves one route with that
 * certificate, and the client is either told to trust it or not. Both tests first make sure that
 * the certificate and the server are usable, so a broken setup is not mistaken for a refusal by
 * the client.
 */
#include "engine/io/HttpClient.h"

#include "TempFolder.h"
#include "TestCertificate.h"

#include <httplib.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <thread>

using namespace ringfort;

namespace {

using testing::HasSubstr;

// An HTTPS server on an ephemeral loopback port with a certificate made for the test.
class LoopbackTlsServer {
public:
    explicit LoopbackTlsServer(const TestCertificate& certificate)
        : _server(certificate.CertificatePath().c_str(), certificate.KeyPath().c_str()) {
        _server.Get("/secure", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("over tls", "text/plain");
        });
        // A server whose certificate or key did not load is not bound; the port of -1 then makes
        // Running false and no thread is started.
        _port = _server.is_valid() ? _server.bind_to_any_port("127.0.0.1") : -1;
        if (_port > 0) {
            _thread = std::thread([this] { _server.listen_after_bind(); });
            // stop() is ignored until the accept loop runs.
            while (!_server.is_running()) std::this_thread::yield();
        }
    }
    ~LoopbackTlsServer() {
        _server.stop();
        // The thread exists only if binding succeeded, and joining one that was never started
        // would throw.
        if (_thread.joinable()) _thread.join();
    }

    bool Running() const { return _port > 0; }
    std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(_port) + path; }

private:
    httplib::SSLServer _server;
    int _port = -1;
    std::thread _thread;
};

class HttpClientTls : public testing::Test {
protected:
    // Must stay declared before _certificate, whose initializer builds its two paths from this
    // folder.
    TempFolder _folder;
    TestCertificate _certificate{_folder / "server.pem", _folder / "server.key"};
};

TEST_F(HttpClientTls, TalksToAServerItTrusts) {
    ASSERT_TRUE(_certificate.Ok());
    LoopbackTlsServer server(_certificate);
    ASSERT_TRUE(server.Running());
    HttpClient client(5, 5);
    // The server's own certificate serves as the trust anchor. It has to be set before the
    // request, since it decides whether the handshake succeeds.
    client.SetCaCertificateFile(_certificate.CertificatePath().string());
    auto response = client.Get(server.Url("/secure"));
    ASSERT_TRUE(response.Ok) << response.Error;
    EXPECT_EQ(response.Status, 200);
    EXPECT_EQ(response.Body, "over tls");
}

TEST_F(HttpClientTls, RefusesAServerWhoseCertificateIsNotTrusted) {
    ASSERT_TRUE(_certificate.Ok());
    LoopbackTlsServer server(_certificate);
    ASSERT_TRUE(server.Running());
    HttpClient client(5, 5);
    // The same kind of server as in the test above, but no CA file was set, so the handshake has
    // to fail and none of the page may reach the caller.
    auto response = client.Get(server.Url("/secure"));
    EXPECT_FALSE(response.Ok);
    EXPECT_EQ(response.Body, "");
    EXPECT_THAT(response.Error, HasSubstr("certificate is not trusted"));
}

}  // namespace
