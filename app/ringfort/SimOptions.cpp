/*
 * Turns the command line of the simulator into a SimOptions, or into an error message. Parse walks
 * through the arguments and hands each option that takes a value to ParseValue, which checks and
 * stores it. The policy text is only kept aside during the walk, because its meaning depends on
 * whether --career is given, perhaps later on the line; ResolvePolicy settles it at the end. The
 * first problem found ends the parsing, and no options are returned.
 */
#include "app/ringfort/SimOptions.h"

#include <algorithm>
#include <charconv>
#include <thread>

namespace ringfort {

namespace {

// Accepts a text only if the whole of it is a number that fits the type: "10x", " 10", "+10" and
// the empty text are refused. After a refusal out may already have changed, as "10x" stores 10
// before the end is checked.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Rising whole numbers from 0, separated by commas.
bool ParseLevels(const std::string& text, std::vector<int>& levels) {
    levels.clear();
    // For "0,10,20" the pieces start at 0, 2 and 5; after the last one, at is past the size and
    // the loop ends. Running while at equals the size makes an empty text and a trailing comma
    // yield an empty piece, which is refused. "10,10" and "20,10" fail because a level has to be
    // above the one before. On failure, levels may hold the numbers read so far.
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t comma = std::min(text.find(',', at), text.size());
        int level = 0;
        if (!ParseNumber(text.substr(at, comma - at), level) || level < 0 ||
            (!levels.empty() && level <= levels.back()))
            return false;
        levels.push_back(level);
        at = comma + 1;
    }
    return !levels.empty();
}

}  // namespace

std::string SimOptions::Usage() {
    // The text is wrapped in a std::string because two C strings cannot be joined with +.
    return std::string(
               "usage: ringfort sim [--runs N] [--seed S] [--profile FILE] [--max-waves W] [--speed X]\n"
               "                    [--policy none|cheapest|balanced] [--json FILE] [--jobs N] [--presentation]\n"
               "       ringfort sim --career N [--careers K] [--policy NAME[,NAME...]|all] [--seed S]\n"
               "                    [--jobs J] [--json FILE] [--plots DIR] [--plotter auto|gnuplot|renderer]\n"
               "  plays whole runs headless on a virtual clock and reports waves, rewards and frame cost;\n"
               "  --jobs plays N runs at once on N threads (default: one per core), with the same results\n"
               "  --presentation  lays out and animates the UI as if someone watched (slower, same results)\n"
               "  --career N   plays N runs in a row from a new profile (or --profile), spending crowns and\n"
               "               gems between runs by the policy; the end of each run is played to its popup\n"
               "               (best wave, bonus crowns, the next tier at wave 100). K careers per policy\n"
               "               use the seeds S..S+K-1; run i of a career of seed s plays seed s*1000+i.\n"
               "               One career's runs follow one another; --jobs plays careers side by side,\n"
               "               with the same results as one after another.\n"
               "  --json FILE  a career report: per run the wave, best wave, crowns and gems earned, minutes\n"
               "               of battle, kills by enemy and what was bought; per career a summary\n"
               "  --plots DIR  best-wave.png, crowns.png and minutes.png (per run, a line per career),\n"
               "               drawn by gnuplot when it is installed, else by the game's renderer\n"
               "       ringfort sim --plots-from REPORT --plots DIR [--plotter auto|gnuplot|renderer]\n"
               "  draws the plots of a career report written by --json, without playing it again\n"
               "       ringfort sim --power-table FILE [--power-levels N,N...] [--runs N] [--jobs J]\n"
               "  the best wave per power level, --runs runs per level and spending plan, written as the\n"
               "  backend's table of wave ceilings\n") +
           SimCareerPolicy::Help();
}

const char* SimOptions::PolicyName(SimPolicy policy) {
    // These names match the words ResolvePolicy accepts outside a career. Without a default case,
    // compilers can warn when a new policy is not handled; the return below covers values outside
    // the enum.
    switch (policy) {
        case SimPolicy::None:
            return "none";
        case SimPolicy::Cheapest:
            return "cheapest";
        case SimPolicy::Balanced:
            return "balanced";
    }
    return "none";
}

int SimOptions::JobCount() const {
    if (Jobs > 0) return Jobs;
    // hardware_concurrency may return 0 when the number of cores is unknown, so at least one job
    // is used.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

bool SimOptions::ParseValue(const std::string& a, const std::string& v, std::string& policy) {
    // The options with a number return directly, so a bad number or one out of range is reported
    // by Parse. Counts start at 1, while --max-waves also takes 0.
    if (a == "--runs") return ParseNumber(v, Runs) && Runs > 0;
    if (a == "--seed") return ParseNumber(v, Seed);
    if (a == "--max-waves") return ParseNumber(v, MaxWaves) && MaxWaves >= 0;
    // The bounds also refuse "nan" and "inf", which from_chars reads as numbers: a comparison with
    // NaN is false, and infinity is above 100.
    if (a == "--speed") return ParseNumber(v, Speed) && Speed > 0.0f && Speed <= 100.0f;
    if (a == "--jobs") return ParseNumber(v, Jobs) && Jobs > 0;
    if (a == "--career") return ParseNumber(v, Career) && Career > 0;
    if (a == "--careers") return ParseNumber(v, Careers) && Careers > 0;
    // Texts are stored unchecked, so a path that cannot be used is not noticed here. A repeated
    // option overwrites the earlier value.
    if (a == "--profile")
        ProfilePath = v;
    else if (a == "--json")
        JsonPath = v;
    else if (a == "--plots")
        PlotsDir = v;
    else if (a == "--plots-from")
        PlotsFromPath = v;
    else if (a == "--power-table")
        PowerTablePath = v;
    else if (a == "--power-levels")
        return ParseLevels(v, PowerLevels);
    else if (a == "--policy")
        policy = v;
    else if (a == "--plotter") {
        if (v == "auto")
            Plotter = SimPlotter::Auto;
        else if (v == "gnuplot")
            Plotter = SimPlotter::Gnuplot;
        else if (v == "renderer")
            Plotter = SimPlotter::Renderer;
        else
            return false;
    }
    return true;
}

// --policy names a career policy in a career and an in-run buying policy otherwise.
bool SimOptions::ResolvePolicy(const std::string& policy, std::string& error) {
    // "balanced" is valid both ways but means different things: with --career it names a career
    // policy, without it a way of buying upgrades in a run. Without --policy, a career uses
    // "workshop" and other runs use "cheapest". "none" is refused in a career, since no career
    // policy has that name.
    if (Career > 0) {
        auto policies = SimCareerPolicy::ParseList(policy.empty() ? "workshop" : policy);
        if (policies)
            CareerPolicies = *policies;
        else
            error = "--policy does not take \"" + policy + "\" in a career";
        return policies.has_value();
    }
    if (policy.empty() || policy == "cheapest")
        Policy = SimPolicy::Cheapest;
    else if (policy == "none")
        Policy = SimPolicy::None;
    else if (policy == "balanced")
        Policy = SimPolicy::Balanced;
    else
        error = "--policy does not take \"" + policy + "\"";
    // Relies on error being empty on entry, so callers have to pass in an empty string; text left
    // from before would count as a failure.
    return error.empty();
}

std::optional<SimOptions> SimOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    // The options that take a value. The list and ParseValue have to be kept in step: an option
    // missing here is unknown to Parse, and one listed here but not handled there would be
    // accepted without effect.
    static const std::vector<std::string> NAMED = {
        "--runs",   "--seed",    "--profile", "--max-waves", "--speed",       "--policy",       "--json",      "--jobs",
        "--career", "--careers", "--plots",   "--plotter",   "--power-table", "--power-levels", "--plots-from"};
    SimOptions o;
    std::string policy;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Help does not end the parsing, so a wrong argument after it is still reported as an
        // error.
        if (a == "--help" || a == "-h") {
            o.ShowHelp = true;
            continue;
        }
        if (a == "--presentation") {
            o.ShowPresentation = true;
            continue;
        }
        if (std::find(NAMED.begin(), NAMED.end(), a) == NAMED.end()) {
            error = "unknown argument \"" + a + "\"";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = a + " needs a value";
            return std::nullopt;
        }
        // Moves i on to the value, so the loop does not take it for an option. The next argument
        // is used whatever it looks like: in "--runs --jobs 4", "--jobs" is the value of --runs
        // and is refused as a number.
        const std::string& v = args[++i];
        if (!o.ParseValue(a, v, policy)) {
            error = a + " does not take \"" + v + "\"";
            return std::nullopt;
        }
    }
    // Checked after the loop, so the two options may come in either order.
    if (!o.PlotsFromPath.empty() && o.PlotsDir.empty()) {
        error = "--plots-from needs --plots DIR";
        return std::nullopt;
    }
    // Has to follow the loop, when Career has its final value: "--policy balanced --career 5" and
    // "--career 5 --policy balanced" then mean the same.
    if (!o.ResolvePolicy(policy, error)) return std::nullopt;
    return o;
}

}  // namespace ringfort
