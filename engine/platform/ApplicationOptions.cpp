/*
 * Turns command-line arguments into options in one pass from left to right, so a repeated option
 * keeps its last value. Parsing stops at the first bad value, and what was read before it stays in
 * out.
 */
#include "engine/platform/ApplicationOptions.h"

#include <charconv>

namespace ringfort {

namespace {

// The number must fill the whole string: "12px", an empty string and a value too large for an int
// all fail.
bool ToInt(const std::string& s, int& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

// Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// no number.
bool ParseSize(const std::string& s, int& width, int& height) {
    std::size_t x = s.find('x');
    return x != std::string::npos && ToInt(s.substr(0, x), width) && ToInt(s.substr(x + 1), height) && width > 0 &&
           height > 0;
}

}  // namespace

bool ApplicationOptions::Parse(const std::vector<std::string>& args, ApplicationOptions& out,
                               std::vector<std::string>& rest, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // Moves the loop past the value. The value is taken as it stands, so "--script
            // --stats" names a script called "--stats".
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless")
            out.Headless = true;
        else if (a == "--stats")
            out.Stats = true;
        else if (a == "--no-vsync")
            out.Vsync = false;
        else if (a == "--frames") {
            if (!value(v)) return false;
            if (!ToInt(v, out.Frames) || out.Frames < 0) return error = "--frames needs a whole number", false;
        } else if (a == "--size") {
            if (!value(v)) return false;
            if (!ParseSize(v, out.Width, out.Height)) return error = "--size needs WIDTHxHEIGHT", false;
        } else if (a == "--screenshot") {
            if (!value(out.ScreenshotPath)) return false;
        } else if (a == "--script") {
            if (!value(out.ScriptPath)) return false;
        } else {
            rest.push_back(a);
        }
    }
    return true;
}

}  // namespace ringfort
