#pragma once

#include <mutex>
#include <string>

#include "server/auth/Mailer.h"

namespace backend {

/// Writes each mail as an .eml file into an outbox folder (owner-only: it holds reset codes).
class FileMailer : public Mailer {
public:
    /// outbox: the folder, created on first use.
    explicit FileMailer(std::string outbox);
    bool Send(const MailMessage& message) override;

private:
    std::string _outbox;
    std::mutex _mutex;
};

}  // namespace backend
