/*
 * Turns a comma-separated text into a set of faults, entry by entry, and gives up at the first
 * entry it does not accept.
 */
#include "services/HouseAdFaults.h"

#include <charconv>
#include <sstream>

namespace ringfort {

namespace {

// The whole text must be a number of zero or more: "3x" and "" fail, and so does "-1", which keeps
// ALWAYS out of reach of a typed count.
bool ParseCount(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

bool ApplyEntry(const std::string& entry, HouseAdFaults& faults) {
    if (entry == "none") return true;
    if (entry == "fail-show") return faults.DisplayFailure = true;
    if (entry == "close-early") return faults.CloseBeforeReward = true;
    if (entry == "fail-load") {
        faults.LoadFailures = HouseAdFaults::ALWAYS;
        return true;
    }
    const std::string counted = "fail-load=";
    if (entry.rfind(counted, 0) == 0) return ParseCount(entry.substr(counted.size()), faults.LoadFailures);
    return false;
}

}  // namespace

std::optional<HouseAdFaults> HouseAdFaults::Parse(const std::string& text, std::string& error) {
    HouseAdFaults faults;
    std::stringstream entries(text);
    std::string entry;
    // Empty text gives no faults, but the gap in "none,,fail-show" is an empty entry and is
    // rejected.
    while (std::getline(entries, entry, ',')) {
        if (!ApplyEntry(entry, faults)) {
            error = "unknown ad fault \"" + entry + "\" (fail-load[=N], fail-show, close-early, none)";
            return std::nullopt;
        }
    }
    return faults;
}

}  // namespace ringfort
