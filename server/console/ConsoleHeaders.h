#pragma once

#include <string>

#include <httplib.h>

namespace backend {

/// The headers every console answer carries: nothing cached, nothing framed, nothing loaded from
/// elsewhere, and no script or style but the console's own files.
class ConsoleHeaders {
public:
    /// For the console's own page, scripts, styles and data.
    static void Apply(httplib::Response& res);
    /// For the sign-in page, whose one inline style block is allowed by its digest.
    static void ApplyForSignIn(httplib::Response& res, const std::string& styleDigest);
};

}  // namespace backend
