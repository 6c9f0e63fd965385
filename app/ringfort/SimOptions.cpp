#include "app/ringfort/SimOptions.h"

#include <algorithm>
#include <charconv>
#include <thread>

namespace ringfort {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* SimOptions::Usage() {
    return "usage: ringfort sim [--runs N] [--seed S] [--profile FILE] [--max-waves W] [--speed X]\n"
           "                    [--policy none|cheapest|balanced] [--json FILE] [--jobs N]\n"
           "                    [--store off|none|videos]\n"
           "  plays whole runs headless on a virtual clock and reports waves, rewards and frame cost;\n"
           "  --jobs plays N runs at once on N threads (default: one per core), with the same results\n"
           "  --store none|videos  a career: the profile goes from run to run (on one thread), crowns\n"
           "                       buy workshop levels between runs; videos: the player also watches\n"
           "                       rewarded videos\n";
}

const char* SimOptions::PolicyName(SimPolicy policy) {
    switch (policy) {
        case SimPolicy::None: return "none";
        case SimPolicy::Cheapest: return "cheapest";
        case SimPolicy::Balanced: return "balanced";
    }
    return "none";
}

const char* SimOptions::StoreName(SimStore store) {
    switch (store) {
        case SimStore::Off: return "off";
        case SimStore::None: return "none";
        case SimStore::Videos: return "videos";
    }
    return "off";
}

int SimOptions::JobCount() const {
    // A career's runs follow one another on one profile.
    if (Store != SimStore::Off) return 1;
    if (Jobs > 0) return Jobs;
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

std::optional<SimOptions> SimOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    SimOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.ShowHelp = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = a.rfind("--", 0) == 0 ? a + " needs a value" : "unknown argument \"" + a + "\"";
            return std::nullopt;
        }
        const std::string& v = args[++i];
        bool ok = true;
        if (a == "--runs")
            ok = ParseNumber(v, o.Runs) && o.Runs > 0;
        else if (a == "--seed")
            ok = ParseNumber(v, o.Seed);
        else if (a == "--profile")
            o.ProfilePath = v;
        else if (a == "--max-waves")
            ok = ParseNumber(v, o.MaxWaves) && o.MaxWaves >= 0;
        else if (a == "--speed")
            ok = ParseNumber(v, o.Speed) && o.Speed > 0.0f && o.Speed <= 100.0f;
        else if (a == "--jobs")
            ok = ParseNumber(v, o.Jobs) && o.Jobs > 0;
        else if (a == "--json")
            o.JsonPath = v;
        else if (a == "--store") {
            if (v == "off") o.Store = SimStore::Off;
            else if (v == "none") o.Store = SimStore::None;
            else if (v == "videos") o.Store = SimStore::Videos;
            else ok = false;
        } else if (a == "--policy") {
            if (v == "none") o.Policy = SimPolicy::None;
            else if (v == "cheapest") o.Policy = SimPolicy::Cheapest;
            else if (v == "balanced") o.Policy = SimPolicy::Balanced;
            else ok = false;
        } else {
            error = "unknown argument \"" + a + "\"";
            return std::nullopt;
        }
        if (!ok) {
            error = a + " does not take \"" + v + "\"";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace ringfort
