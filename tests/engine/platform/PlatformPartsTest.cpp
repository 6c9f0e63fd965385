/*
 * Covers three small helpers that need no window: command line parsing, key lookup and frame
 * timing statistics. The parser fills an options object and hands back what it did not recognise,
 * and the key lookup turns SDL codes and script names into the same Key values. The statistics
 * collect millisecond samples per phase and turn them into a text report, which the tests search
 * for exact fragments.
 */
#include "engine/platform/ApplicationOptions.h"
#include "engine/platform/FrameStats.h"
#include "engine/platform/KeyMap.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

namespace ringfort {
namespace {

TEST(ApplicationOptionsTest, ReadsItsFlagsAndLeavesTheRest) {
    ApplicationOptions options;
    std::vector<std::string> rest;
    std::string error;
    // The program name and unknown flags must come back in their original order, so that a caller
    // can parse them itself. A flag that takes a value also consumes the next argument, so "600"
    // must not turn up in the rest.
    ASSERT_TRUE(ApplicationOptions::Parse({"sim", "--headless", "--frames", "600", "--size", "1080x1920", "--stats",
                                           "--screenshot", "out.png", "--script", "run.txt", "--profile", "p1"},
                                          options, rest, error))
        << error;
    EXPECT_TRUE(options.Headless);
    EXPECT_EQ(options.Frames, 600);
    EXPECT_EQ(options.Width, 1080);
    EXPECT_EQ(options.Height, 1920);
    EXPECT_TRUE(options.Stats);
    EXPECT_EQ(options.ScreenshotPath, "out.png");
    EXPECT_EQ(options.ScriptPath, "run.txt");
    EXPECT_EQ(rest, (std::vector<std::string>{"sim", "--profile", "p1"}));
}

TEST(ApplicationOptionsTest, RejectsMalformedValues) {
    // In order: no value, not a number, negative, no height, zero width, letters around the x, and
    // a missing path. Each must fail and also set an error text.
    const std::vector<std::vector<std::string>> bad = {{"--frames"},       {"--frames", "ten"}, {"--frames", "-3"},
                                                       {"--size", "1080"}, {"--size", "0x10"},  {"--size", "axb"},
                                                       {"--script"}};
    for (const auto& args : bad) {
        ApplicationOptions options;
        std::vector<std::string> rest;
        std::string error;
        EXPECT_FALSE(ApplicationOptions::Parse(args, options, rest, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(KeyMapTest, MapsSdlKeysAndScriptNames) {
    EXPECT_EQ(KeyMap::FromSdl(SDLK_a), Key::A);
    EXPECT_EQ(KeyMap::FromSdl(SDLK_z), Key::Z);
    EXPECT_EQ(KeyMap::FromSdl(SDLK_7), Key::Num7);
    EXPECT_EQ(KeyMap::FromSdl(SDLK_ESCAPE), Key::Escape);
    EXPECT_EQ(KeyMap::FromSdl(SDLK_AC_BACK), Key::Escape);  // the phone's back button
    EXPECT_EQ(KeyMap::FromSdl(SDLK_KP_ENTER), Key::Return);
    // A key without a mapping gives Key::None, as does an unknown name such as "qq" below. Names
    // match in either case.
    EXPECT_EQ(KeyMap::FromSdl(SDLK_F5), Key::None);
    EXPECT_EQ(KeyMap::FromName("q"), Key::Q);
    EXPECT_EQ(KeyMap::FromName("Q"), Key::Q);
    EXPECT_EQ(KeyMap::FromName("Escape"), Key::Escape);
    EXPECT_EQ(KeyMap::FromName("SPACE"), Key::Space);
    EXPECT_EQ(KeyMap::FromName("enter"), Key::Return);
    EXPECT_EQ(KeyMap::FromName("3"), Key::Num3);
    EXPECT_EQ(KeyMap::FromName("qq"), Key::None);
}

TEST(FrameStatsTest, PercentilesByNearestRank) {
    std::vector<double> samples;
    // Added from 100 down to 1, so the result is right only if Percentile orders the samples
    // itself. With 100 values, rank 95 is the value 95.
    for (int i = 100; i >= 1; --i) samples.push_back(i);
    EXPECT_DOUBLE_EQ(FrameStats::Percentile(samples, 50), 50);
    EXPECT_DOUBLE_EQ(FrameStats::Percentile(samples, 95), 95);
    EXPECT_DOUBLE_EQ(FrameStats::Percentile(samples, 99), 99);
    EXPECT_DOUBLE_EQ(FrameStats::Percentile(samples, 100), 100);
    EXPECT_DOUBLE_EQ(FrameStats::Percentile({7}, 50), 7);
    // No samples gives 0, not a read from an empty list.
    EXPECT_DOUBLE_EQ(FrameStats::Percentile({}, 50), 0);
    FrameStats stats;
    stats.AddUpdate(1.5);
    stats.AddUpdate(2.5);
    stats.AddDraw(4.0);
    std::string report = stats.Report();
    // With two samples, p50 is rank 1 of 2, so it reports 1.5 and not the average, 2.0.
    EXPECT_NE(report.find("update ms (2 frames): p50 1.500"), std::string::npos) << report;
    EXPECT_NE(report.find("draw ms (1 frames): p50 4.000"), std::string::npos) << report;
    // Present, whole-frame and rate lines only appear once a window measured them.
    EXPECT_EQ(report.find("present"), std::string::npos) << report;
    EXPECT_EQ(report.find("rate"), std::string::npos) << report;
}

TEST(FrameStatsTest, ReportsPresentWholeFrameAndRate) {
    FrameStats stats;
    // Of four samples, p50 is rank 2 (20) and p95 rounds 3.8 up to rank 4 (40). Frame times are 3
    // ms longer, giving 23 and 43.
    for (double ms : {10.0, 20.0, 30.0, 40.0}) {
        stats.AddUpdate(1.0);
        stats.AddDraw(2.0);
        stats.AddPresent(ms);
        stats.AddFrame(ms + 3.0);
    }
    // The rate divides the frame count by this wall time, not by the summed samples: 4 / 0.5 = 8
    // per second.
    stats.SetWallSeconds(0.5);
    std::string report = stats.Report();
    EXPECT_NE(report.find("present ms (4 frames): p50 20.000  p95 40.000"), std::string::npos) << report;
    EXPECT_NE(report.find("frame ms (4 frames): p50 23.000  p95 43.000"), std::string::npos) << report;
    EXPECT_NE(report.find("rate: 4 frames in 0.5 s, 8.0 frames per second"), std::string::npos) << report;
    EXPECT_EQ(report.find("unchanged"), std::string::npos) << report;
    // The line for unchanged frames is left out while the count is zero, as the check above shows.
    stats.CountUnchanged();
    stats.CountUnchanged();
    EXPECT_NE(stats.Report().find("unchanged frames not drawn again: 2"), std::string::npos) << stats.Report();
}

}  // namespace
}  // namespace ringfort
