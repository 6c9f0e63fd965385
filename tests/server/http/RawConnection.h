#pragma once

#include <cstddef>
#include <string>

/// A bare TCP connection to a loopback server, for sending what no well-behaved client sends.
class RawConnection {
public:
    /// Connects from the loopback address from (127.0.0.x) to port; Connected() says whether it worked.
    RawConnection(int port, const std::string& from = "127.0.0.1");
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return _socket >= 0; }
    /// Sends all of bytes; false once the server has closed or reset the connection.
    bool Send(const std::string& bytes);
    /// Reads until the server closes the connection (or seconds pass, as a guard) and returns it all.
    std::string ReadToClose(double seconds);
    /// Reads until one answer's headers have arrived (or seconds pass) and returns what came.
    std::string ReadAnswerHead(double seconds);
    /// True when the server closed the connection within seconds (a guard against hanging).
    bool ClosedByServer(double seconds);

private:
    int _socket = -1;
};

/// The status code of the first answer in raw bytes, 0 when there is none.
int StatusOf(const std::string& answer);
