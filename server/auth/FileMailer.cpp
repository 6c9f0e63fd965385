/*
 * Delivers a mail by writing it as a text file of headers, blank line and body into a folder, one
 * send at a time under a mutex.
 */
#include "server/auth/FileMailer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "server/core/IdGenerator.h"

namespace backend {

FileMailer::FileMailer(std::string outbox) : _outbox(std::move(outbox)) {}

bool FileMailer::Send(const MailMessage& message) {
    std::lock_guard<std::mutex> lock(_mutex);
    std::error_code ignored;
    // The error is dropped because a missing folder makes the open below fail, and Send then
    // returns false.
    std::filesystem::create_directories(_outbox, ignored);
    auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::string path = _outbox + "/" + std::to_string(millis) + "-" + IdGenerator::Alphanumeric(8) + ".eml";
    std::string text = "To: " + message.To + "\r\nSubject: " + message.Subject +
                       "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + message.Body + "\r\n";
    // O_EXCL refuses an existing name rather than overwriting it, and the mode gives access to the
    // owner alone.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

}  // namespace backend
