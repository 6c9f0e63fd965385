/*
 * Turns the command line into a ProgramOptions. ApplicationOptions::Parse goes first, fills the
 * platform part and hands back in rest the arguments that the loop here matches against the game's
 * own options. The first bad argument ends the parse with a message, and no partly filled options
 * are returned. When an option is repeated, the last value stands.
 */
#include "app/ringfort/ProgramOptions.h"

#include <charconv>

namespace ringfort {

namespace {

// from_chars takes no sign or leading space for an unsigned and reports empty or overflowing text
// through ec. The end check refuses trailing characters: "12x" stops after 12, short of the end,
// and returns false.
bool ParseWholeNumber(const std::string& text, unsigned& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Written by hand, so a new option has to be added here as well as in Parse.
const char* ProgramOptions::Usage() {
    return "usage: ringfort [--data-dir DIR] [--size WxH] [--seed N] [--headless] [--frames N]\n"
           "                [--screenshot FILE] [--script FILE] [--stats] [--no-vsync]\n"
           "                [--backend embedded|offline|URL] [--creative FILE] [--developer]\n"
           "                [--ad-faults LIST] [--clock-offset S]\n"
           "  --data-dir DIR     where the profile, preferences and logs live\n"
           "  --size WxH         window size in pixels (default 540x960)\n"
           "  --seed N           seed of the random generator (default: from the clock)\n"
           "  --headless         no window; a virtual clock of 60 frames per second, as fast as possible\n"
           "  --frames N         quit after N frames\n"
           "  --screenshot FILE  write a PNG of the last frame on exit\n"
           "  --script FILE      run an automation script (see README)\n"
           "  --stats            log frame time percentiles on exit\n"
           "  --backend B        embedded (default: a server inside the game), offline, or a URL\n"
           "  --creative FILE    record in creative mode with the settings of a JSON file\n"
           "  --developer        developer keys: crowns, gems, cash, waves, episodes and tiers\n"
           "  --ad-faults LIST   house videos misbehave: fail-load[=N], fail-show, close-early\n"
           "  --clock-offset S   seconds added to the device clock (and the embedded backend's), to\n"
           "                     rehearse a tournament day or a round's end\n";
}

std::optional<ProgramOptions> ProgramOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    ProgramOptions o;
    std::vector<std::string> rest;
    if (!ApplicationOptions::Parse(args, o.App, rest, error)) return std::nullopt;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const std::string& a = rest[i];
        bool hasValue = i + 1 < rest.size();
        if (a == "--help" || a == "-h") {
            // Only sets the flag; parsing goes on, so a bad argument after --help still fails.
            o.ShowHelp = true;
        } else if (a == "--developer") {
            o.Developer = true;
        } else if (a == "--data-dir" || a == "--seed" || a == "--backend" || a == "--creative" || a == "--ad-faults" ||
                   a == "--clock-offset") {
            // Options that take a value must be in the list above to get this check, which keeps
            // the read of the next element inside rest.
            if (!hasValue) {
                error = a + " needs a value";
                return std::nullopt;
            }
            // Moving i on keeps the value from being read as an option in the next round. The
            // reference a still names the option itself.
            const std::string& v = rest[++i];
            if (a == "--data-dir") {
                o.DataDir = v;
            } else if (a == "--backend") {
                o.Backend = v;
            } else if (a == "--creative") {
                o.CreativeFile = v;
            } else if (a == "--ad-faults") {
                auto faults = HouseAdFaults::Parse(v, error);
                if (!faults) return std::nullopt;
                o.AdFaults = *faults;
            } else if (a == "--clock-offset") {
                unsigned offset = 0;
                // An unsigned can hold more than the int field: 3000000000 parses but is refused
                // here, because the cast below could not keep it. Negative text already fails to
                // parse, so the offset only moves the clock forward.
                if (!ParseWholeNumber(v, offset) || offset > static_cast<unsigned>(INT32_MAX)) {
                    error = "--clock-offset wants a whole number of seconds, got \"" + v + "\"";
                    return std::nullopt;
                }
                o.ClockOffsetSeconds = static_cast<int>(offset);
            } else {
                // Only --seed is left at this point. An option added to the list above without a
                // branch of its own would land here and be parsed as a seed.
                unsigned seed = 0;
                if (!ParseWholeNumber(v, seed)) {
                    error = "--seed wants a whole number, got \"" + v + "\"";
                    return std::nullopt;
                }
                o.Seed = seed;
            }
        } else {
            error = "unknown argument \"" + a + "\"";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace ringfort
