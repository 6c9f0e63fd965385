/*
 * Checks how command lines become options, first for the game and then for the simulator. Each
 * Parse call takes the arguments and an error string; its result tests true and holds the options,
 * or tests false after a refusal that is explained in the error. The accepting tests therefore
 * assert the result before they dereference it. The refusing tests run a table of bad command
 * lines through the same checks.
 */
#include "app/ringfort/ProgramOptions.h"

#include <gtest/gtest.h>

using namespace ringfort;

TEST(ProgramOptions, ReadsTheGameFlagsAndThePlatformFlags) {
    std::string error;
    auto o = ProgramOptions::Parse(
        {"--data-dir", "/tmp/d", "--size", "1080x1920", "--seed", "7", "--headless", "--frames", "120", "--screenshot",
         "s.png", "--script", "run.txt", "--stats", "--clock-offset", "172800"},
        error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->DataDir, "/tmp/d");
    EXPECT_EQ(o->Seed, 7u);
    EXPECT_EQ(o->App.Width, 1080);
    EXPECT_EQ(o->App.Height, 1920);
    EXPECT_TRUE(o->App.Headless);
    EXPECT_EQ(o->App.Frames, 120);
    EXPECT_EQ(o->App.ScreenshotPath, "s.png");
    EXPECT_EQ(o->App.ScriptPath, "run.txt");
    EXPECT_TRUE(o->App.Stats);
    // Two days: 2 * 86400 seconds.
    EXPECT_EQ(o->ClockOffsetSeconds, 172800);
}

TEST(ProgramOptions, DefaultsWithNoArguments) {
    std::string error;
    auto o = ProgramOptions::Parse({}, error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->DataDir.empty());
    EXPECT_FALSE(o->Seed);
    EXPECT_FALSE(o->App.Headless);
}

TEST(ProgramOptions, RefusesBadArgumentsNamingThem) {
    struct Case {
        std::vector<std::string> Args;
        // A piece of text the message must contain: the flag's name, or the complaint about a
        // missing value.
        const char* ErrorPart;
    } cases[] = {
        {{"--seed", "-3"}, "--seed"},
        {{"--seed"}, "needs a value"},
        {{"--data-dir"}, "needs a value"},
        {{"--bogus"}, "--bogus"},
        {{"--size", "1080"}, "--size"},
        {{"--clock-offset", "-5"}, "--clock-offset"},
        {{"--clock-offset", "9999999999"}, "--clock-offset"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ProgramOptions::Parse(c.Args, error)) << c.Args[0];
        EXPECT_NE(error.find(c.ErrorPart), std::string::npos) << error;
    }
}

#include "app/ringfort/SimOptions.h"

#include <algorithm>
#include <thread>

TEST(SimOptions, ReadsEveryFlag) {
    std::string error;
    auto o = SimOptions::Parse({"--runs", "20", "--seed", "9", "--profile", "p.save", "--max-waves", "40", "--speed",
                                "2.5", "--policy", "balanced", "--json", "out.json", "--jobs", "3"},
                               error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->Runs, 20);
    EXPECT_EQ(o->Seed, 9u);
    EXPECT_EQ(o->ProfilePath, "p.save");
    EXPECT_EQ(o->MaxWaves, 40);
    EXPECT_FLOAT_EQ(o->Speed, 2.5f);
    EXPECT_EQ(o->Policy, SimPolicy::Balanced);
    EXPECT_EQ(o->JsonPath, "out.json");
    EXPECT_EQ(o->Jobs, 3);
    EXPECT_EQ(o->JobCount(), 3);
}

// Jobs stays 0 when the flag is absent, and JobCount turns that into the number of hardware
// threads. hardware_concurrency may return 0 when it cannot tell, so the expected count is at
// least 1.
TEST(SimOptions, PlaysOnEveryCoreUnlessToldOtherwise) {
    std::string error;
    auto o = SimOptions::Parse({}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->Jobs, 0);
    EXPECT_EQ(o->JobCount(), static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
}

TEST(SimOptions, RefusesBadValues) {
    // Zero jobs is refused here although 0 is what Jobs holds by default: leaving the flag out is
    // the way to ask for one job per core.
    const std::vector<std::vector<std::string>> bad = {{"--runs", "0"},      {"--speed", "-1"}, {"--policy", "greedy"},
                                                       {"--max-waves", "x"}, {"--runs"},        {"stray"},
                                                       {"--jobs", "0"},      {"--jobs", "-2"},  {"--jobs", "many"}};
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(SimOptions::Parse(args, error)) << args[0];
        // A refusal must also say something, whatever the wording.
        EXPECT_FALSE(error.empty());
    }
}

TEST(SimOptions, ReadsACareer) {
    std::string error;
    auto o = SimOptions::Parse({"--policy", "balanced-videos,workshop", "--career", "100", "--careers", "3", "--jobs",
                                "6", "--plots", "out", "--plotter", "renderer", "--json", "c.json"},
                               error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->Career, 100);
    EXPECT_EQ(o->Careers, 3);
    ASSERT_EQ(o->CareerPolicies.size(), 2u);
    EXPECT_EQ(o->CareerPolicies[0].Name, "balanced-videos");
    // The name balanced-videos turns Videos on and leaves WorkshopFirst off.
    EXPECT_FALSE(o->CareerPolicies[0].WorkshopFirst);
    EXPECT_TRUE(o->CareerPolicies[0].Videos);
    EXPECT_EQ(o->CareerPolicies[1].Name, "workshop");
    // Two policies with three careers each make 6 careers.
    EXPECT_EQ(o->CareerCount(), 6);
    EXPECT_EQ(o->PlotsDir, "out");
    EXPECT_EQ(o->Plotter, SimPlotter::Renderer);
    EXPECT_EQ(o->JsonPath, "c.json");
    EXPECT_EQ(o->Policy, SimPolicy::Cheapest);  // the in-run policy is the career policy's
    EXPECT_TRUE(o->PlotsFromPath.empty());

    // Redrawing takes a saved report and a folder and needs no --career.
    auto redraw = SimOptions::Parse({"--plots-from", "c.json", "--plots", "again"}, error);
    ASSERT_TRUE(redraw) << error;
    EXPECT_EQ(redraw->PlotsFromPath, "c.json");
    EXPECT_EQ(redraw->PlotsDir, "again");
}

// Without --policy a career falls back to the single policy workshop, while all expands to the
// full list from SimCareerPolicy::All. Outside a career the list stays empty, as the plain --runs
// line shows.
TEST(SimOptions, ACareerPlaysTheWorkshopPolicyUnlessToldAndAllMeansEvery) {
    std::string error;
    auto plain = SimOptions::Parse({"--career", "5"}, error);
    ASSERT_TRUE(plain) << error;
    ASSERT_EQ(plain->CareerPolicies.size(), 1u);
    EXPECT_EQ(plain->CareerPolicies[0].Name, "workshop");
    EXPECT_EQ(plain->Plotter, SimPlotter::Auto);
    auto all = SimOptions::Parse({"--career", "5", "--policy", "all"}, error);
    ASSERT_TRUE(all) << error;
    EXPECT_EQ(all->CareerPolicies.size(), SimCareerPolicy::All().size());
    auto runs = SimOptions::Parse({"--runs", "3", "--presentation"}, error);
    ASSERT_TRUE(runs) << error;
    EXPECT_TRUE(runs->ShowPresentation);
    EXPECT_TRUE(runs->CareerPolicies.empty());
}

TEST(SimOptions, RefusesBadCareers) {
    const std::vector<std::vector<std::string>> bad = {
        {"--career", "0"},
        {"--career", "3", "--careers", "0"},
        {"--career", "3", "--policy", "cheapest"},   // an in-run policy is not a career policy
        {"--career", "3", "--policy", "workshop,"},  // an empty name
        {"--policy", "workshop"},                    // a career policy outside a career
        {"--career", "3", "--plotter", "excel"},
        {"--plots"},
        {"--plots-from", "c.json"}};  // redrawn plots need a folder
    for (const auto& args : bad) {
        std::string error;
        // The third argument, when there is one, tells apart rows that start with the same flag;
        // --plots alone has just one argument, hence the size test.
        EXPECT_FALSE(SimOptions::Parse(args, error)) << args[0] << " " << (args.size() > 2 ? args[2] : "");
        EXPECT_FALSE(error.empty());
    }
}
