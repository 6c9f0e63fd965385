#pragma once

#include "server/auth/Mailer.h"

namespace backend {

/// Drops every mail (mail transport "none").
class NullMailer : public Mailer {
public:
    /// Accepts and discards the mail.
    bool Send(const MailMessage&) override { return true; }
};

}  // namespace backend
