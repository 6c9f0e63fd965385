/*
 * Puts one fixed set of protective headers on a console response. Both public methods go through
 * the same helper and differ only in the style source that ends up in the content policy.
 */
#include "server/console/ConsoleHeaders.h"

namespace backend {
namespace {

void Common(httplib::Response& res, const std::string& styleSource) {
    // styleSource is pasted in as it is, so callers supply the single quotes that CSP wants around
    // keywords and hashes.
    res.set_header("Content-Security-Policy", "default-src 'none'; script-src 'self'; style-src " + styleSource +
                                                  "; connect-src 'self'; form-action 'self'; frame-ancestors 'none'; "
                                                  "base-uri 'none'");
    res.set_header("Cache-Control", "no-store");
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("X-Frame-Options", "DENY");
    // Not no-referrer: under it a browser sends "Origin: null" with the page's own forms.
    res.set_header("Referrer-Policy", "same-origin");
    res.set_header("Cross-Origin-Opener-Policy", "same-origin");
    res.set_header("Cross-Origin-Resource-Policy", "same-origin");
}

}  // namespace

void ConsoleHeaders::Apply(httplib::Response& res) { Common(res, "'self'"); }

void ConsoleHeaders::ApplyForSignIn(httplib::Response& res, const std::string& styleDigest) {
    // The browser hashes the inline block itself, so the digest must be standard Base64 of the
    // SHA-256 of its exact text.
    Common(res, "'sha256-" + styleDigest + "'");
}

}  // namespace backend
