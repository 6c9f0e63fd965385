#pragma once

#include <string>

namespace backend {

/// One outgoing mail.
struct MailMessage {
    std::string To;
    std::string Subject;
    std::string Body;
};

/// Where account mails go; the transport is a setting.
class Mailer {
public:
    virtual ~Mailer() = default;
    /// Hands the mail to the transport; true when it was accepted.
    virtual bool Send(const MailMessage& message) = 0;
};

}  // namespace backend
