/*
 * Serves the console's HTML, script and styles from the embedded files, each with the console
 * headers. The sign-in page is the only one changed on the way out: its refusal mark is replaced
 * for each response. Its style digest is computed once at construction and reused, which holds as
 * long as the mark sits outside the style block.
 */
#include "server/console/ConsolePages.h"

#include "engine/io/Crypto.h"
#include "server/console/ConsoleHeaders.h"
#include "server/console/EmbeddedFile.h"

using ringfort::Crypto;

namespace backend {
namespace {

constexpr const char* HTML = "text/html; charset=utf-8";
constexpr std::string_view REFUSAL_MARK = "<!--REFUSAL-->";

// A missing file reads as empty text, so the callers need no null check.
std::string_view Content(std::string_view name) {
    const EmbeddedFile* file = EmbeddedFile::FindConsoleFile(name);
    return file ? file->Content : std::string_view();
}

// The text of the page's one <style> element, which its policy allows by digest.
std::string_view StyleBlock(std::string_view page) {
    size_t open = page.find("<style>");
    size_t close = page.find("</style>");
    // Either tag missing, or the closing one first, gives an empty block; without this the length
    // below would wrap around.
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return {};
    open += std::string_view("<style>").size();
    return page.substr(open, close - open);
}

// Doubles as the list of what File may serve: a name with another ending, such as signin.html,
// gets nullptr and is refused even though it is embedded.
const char* TypeOf(std::string_view name) {
    if (name.ends_with(".js")) return "text/javascript; charset=utf-8";
    if (name.ends_with(".css")) return "text/css; charset=utf-8";
    return nullptr;
}

}  // namespace

ConsolePages::ConsolePages()
    : _signInStyleDigest(Crypto::Base64Encode(Crypto::Sha256(StyleBlock(Content("signin.html"))))) {}

void ConsolePages::App(httplib::Response& res) const {
    res.status = 200;
    res.set_content(std::string(Content("console.html")), HTML);
    ConsoleHeaders::Apply(res);
}

void ConsolePages::SignIn(httplib::Response& res, int status, const char* refusal) const {
    // A copy, since the embedded text is shared by all requests.
    std::string page(Content("signin.html"));
    size_t mark = page.find(REFUSAL_MARK);
    // Without a refusal the mark is replaced by nothing, so it never reaches the browser.
    if (mark != std::string::npos)
        page.replace(mark, REFUSAL_MARK.size(),
                     refusal ? std::string("<p class=\"refusal\" role=\"alert\">") + refusal + "</p>" : std::string());
    res.status = status;
    res.set_content(page, HTML);
    ConsoleHeaders::ApplyForSignIn(res, _signInStyleDigest);
}

bool ConsolePages::File(httplib::Response& res, std::string_view name) const {
    const char* type = TypeOf(name);
    const EmbeddedFile* file = EmbeddedFile::FindConsoleFile(name);
    if (!type || !file) return false;
    res.status = 200;
    res.set_content(std::string(file->Content), type);
    ConsoleHeaders::Apply(res);
    return true;
}

}  // namespace backend
