#pragma once

#include <string>
#include <string_view>

#include <httplib.h>

namespace backend {

/// The console's page, its script and styles, and the sign-in page, from the embedded files.
class ConsolePages {
public:
    ConsolePages();

    /// The console itself (for a signed-in operator).
    void App(httplib::Response& res) const;
    /// The sign-in form with status; refusal, when given, is one of the program's own fixed
    /// texts, shown above the form.
    void SignIn(httplib::Response& res, int status, const char* refusal = nullptr) const;
    /// The embedded script or style sheet of that name; false when there is none.
    bool File(httplib::Response& res, std::string_view name) const;

private:
    std::string _signInStyleDigest;
};

}  // namespace backend
