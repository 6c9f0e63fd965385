/*
 * Plays short simulated careers and checks their bookkeeping, their JSON report and the plots
 * drawn from them. The suite fixture loads the game data and plays the careers once; its tests
 * read that shared result and must not change it. A career flows from Simulator::PlayCareers into
 * SimCareerReport, which writes and reads it, and into SimCareerPlots, which turns it into charts
 * and then PNG files through one of two plotters. A separate test replays careers on several
 * threads to compare them with serial ones. Drawing tests mostly use made-up careers, which need
 * no battles.
 */
#include "app/ringfort/GameProgram.h"
#include "app/ringfort/SimCareer.h"
#include "app/ringfort/SimCareerPlots.h"
#include "app/ringfort/SimCareerReport.h"
#include "app/ringfort/SimGnuplot.h"
#include "app/ringfort/Simulator.h"
#include "game/rules/loading/GameDataLoader.h"
#include "game/rules/records/GameResources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace ringfort;

namespace {

// Short careers: three runs of three waves, every policy.
SimOptions ShortCareers() {
    // One job makes the careers play one after another; the thread test overrides it.
    SimOptions options;
    options.Career = 3;
    options.MaxWaves = 3;
    options.CareerPolicies = SimCareerPolicy::All();
    options.Jobs = 1;
    return options;
}

// Adds up the prices paid in one currency. Crowns and gems are separate purses, so purchases in
// the other currency are skipped.
double Spent(const SimCareerRun& run, const char* currency) {
    double total = 0.0;
    for (const SimPurchase& purchase : run.Bought)
        if (purchase.Currency == currency) total += purchase.Price;
    return total;
}

}  // namespace

class SimCareerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        _resources = new GameResources;
        std::string error;
        ASSERT_TRUE(GameDataLoader::Load(GameProgram::GameDataFolder(), *_resources, error)) << error;
        _careers = new std::vector<SimCareerResult>(Simulator(ShortCareers(), *_resources).PlayCareers());
    }
    static void TearDownTestSuite() {
        delete _careers;
        delete _resources;
    }

    static inline GameResources* _resources = nullptr;
    // Played once for the suite: every test reads the same careers.
    static inline std::vector<SimCareerResult>* _careers = nullptr;
};

// Recomputes the purse after each run as the earnings so far minus the spending so far. With 50
// crowns earned and 30 spent, then 40 earned and none spent, the runs must hold 20 and then 60.
// The loop depends on Runs being in playing order, since the totals and the best wave carry over
// from run to run.
TEST_F(SimCareerTest, EveryRunsPurseAddsUpFromWhatItEarnedAndBought) {
    ASSERT_EQ(_careers->size(), SimCareerPolicy::All().size());
    for (const SimCareerResult& career : *_careers) {
        SCOPED_TRACE(career.Policy);
        ASSERT_EQ(career.Runs.size(), 3u);
        double crowns = 0.0;
        int gems = 0, best = 0;
        for (const SimCareerRun& run : career.Runs) {
            EXPECT_EQ(run.Battle.WaveReached, 4);  // three waves played, stopped at the fourth
            EXPECT_GT(run.Battle.CrownsEarned, 0.0);
            crowns += run.Battle.CrownsEarned - Spent(run, "crowns");
            // Prices are doubles while gems are counted whole, so the sum is cast to an int before
            // the exact comparison.
            gems += run.Battle.GemsEarned - static_cast<int>(Spent(run, "gems"));
            EXPECT_NEAR(run.CrownsHeld, crowns, 1e-6);
            EXPECT_EQ(run.GemsHeld, gems);
            best = std::max(best, run.Battle.WaveReached);
            EXPECT_EQ(run.BestWave, best);
            // 60 frames to the second and 60 seconds to the minute, so 3600 frames count as one
            // minute.
            EXPECT_DOUBLE_EQ(run.BattleMinutes, static_cast<double>(run.Battle.Frames) / 60.0 / 60.0);
        }
        EXPECT_FALSE(career.Runs.front().Bought.empty());  // the first run pays for something
    }
}

// Compares the report's fields with the run they came from, then rebuilds the summary's totals
// from the same runs. The values are compared as JSON in memory, without passing through text; the
// round trip through a file has its own test below.
TEST_F(SimCareerTest, TheReportHoldsEachRunAndASummaryThatAgreesWithThem) {
    SimOptions options = ShortCareers();
    nlohmann::ordered_json report = SimCareerReport::ToJson(*_careers, options);
    EXPECT_EQ(report["runsPerCareer"], 3);
    EXPECT_EQ(report["maxWaves"], 3);
    ASSERT_EQ(report["careers"].size(), _careers->size());
    for (std::size_t c = 0; c < _careers->size(); ++c) {
        const SimCareerResult& career = (*_careers)[c];
        const auto& json = report["careers"][c];
        SCOPED_TRACE(career.Policy);
        EXPECT_EQ(json["policy"], career.Policy);
        EXPECT_EQ(json["seed"], career.Seed);
        ASSERT_EQ(json["runs"].size(), career.Runs.size());
        double crowns = 0.0, minutes = 0.0, crownsSpent = 0.0;
        int gems = 0, purchases = 0;
        for (std::size_t r = 0; r < career.Runs.size(); ++r) {
            const SimCareerRun& run = career.Runs[r];
            const auto& line = json["runs"][r];
            EXPECT_EQ(line["run"], r + 1);
            // RunSeed takes the zero-based index, while the report's run number above counts from
            // 1.
            EXPECT_EQ(line["seed"], SimCareer::RunSeed(career.Seed, static_cast<int>(r)));
            EXPECT_EQ(line["waveReached"], run.Battle.WaveReached);
            EXPECT_EQ(line["tier"], run.Battle.Tier);
            EXPECT_EQ(line["bestWave"], run.BestWave);
            EXPECT_EQ(line["crownsEarned"], run.Battle.CrownsEarned);
            EXPECT_EQ(line["gemsEarned"], run.Battle.GemsEarned);
            EXPECT_EQ(line["battleMinutes"], run.BattleMinutes);
            EXPECT_EQ(line["crownsHeld"], run.CrownsHeld);
            EXPECT_EQ(line["gemsHeld"], run.GemsHeld);
            // Without this an empty kill table would let the loop below pass without checking
            // anything.
            ASSERT_FALSE(run.Battle.KillsByUnitId.empty());
            // JSON object keys are strings, so unit 3 is looked up as "3".
            for (const auto& [unitId, count] : run.Battle.KillsByUnitId)
                EXPECT_EQ(line["killsByUnitId"][std::to_string(unitId)], count);
            ASSERT_EQ(line["bought"].size(), run.Bought.size());
            for (std::size_t b = 0; b < run.Bought.size(); ++b) {
                EXPECT_EQ(line["bought"][b]["item"], run.Bought[b].Item);
                EXPECT_EQ(line["bought"][b]["currency"], run.Bought[b].Currency);
                EXPECT_EQ(line["bought"][b]["price"], run.Bought[b].Price);
            }
            crowns += run.Battle.CrownsEarned;
            gems += run.Battle.GemsEarned;
            minutes += run.BattleMinutes;
            crownsSpent += Spent(run, "crowns");
            purchases += static_cast<int>(run.Bought.size());
        }
        const auto& summary = json["summary"];
        EXPECT_EQ(summary["runs"], career.Runs.size());
        // BestWave is a running maximum, so the last run carries the career's best.
        EXPECT_EQ(summary["bestWave"], career.Runs.back().BestWave);
        EXPECT_EQ(summary["highestTier"], 1);  // three waves unlock no tier
        EXPECT_EQ(summary["firstRunWave"], career.Runs.front().Battle.WaveReached);
        EXPECT_EQ(summary["lastRunWave"], career.Runs.back().Battle.WaveReached);
        EXPECT_DOUBLE_EQ(summary["crownsEarned"].get<double>(), crowns);
        EXPECT_DOUBLE_EQ(summary["crownsSpent"].get<double>(), crownsSpent);
        EXPECT_EQ(summary["gemsEarned"], gems);
        EXPECT_DOUBLE_EQ(summary["battleMinutes"].get<double>(), minutes);
        // The kinds are not named here; their counts must add up to the number of purchases, so
        // one that is dropped or counted twice shows.
        int counted = 0;
        for (const auto& [kind, count] : summary["boughtByKind"].items()) counted += count.get<int>();
        EXPECT_EQ(counted, purchases);
    }
}

// Its own test, without the suite's careers: two policies, two seeds each, played on three threads
// and then on one.
TEST(SimCareerThreadsTest, CareersOnSeveralThreadsMatchTheSerialCareersRunByRun) {
    GameResources resources;
    std::string error;
    ASSERT_TRUE(GameDataLoader::Load(GameProgram::GameDataFolder(), resources, error)) << error;
    SimOptions options = ShortCareers();
    const std::vector<SimCareerPolicy> all = SimCareerPolicy::All();
    ASSERT_GE(all.size(), 2u);
    options.CareerPolicies = {all[0], all[1]};
    options.Careers = 2;  // four careers on three threads
    options.Jobs = 3;
    std::vector<SimCareerResult> parallel = Simulator(options, resources).PlayCareers();
    options.Jobs = 1;
    std::vector<SimCareerResult> serial = Simulator(options, resources).PlayCareers();
    ASSERT_EQ(parallel.size(), 4u);
    ASSERT_EQ(serial.size(), 4u);
    for (std::size_t c = 0; c < serial.size(); ++c) {
        SCOPED_TRACE("career " + std::to_string(c));
        // Careers are ordered by policy and then by seed: c = 3 gives all[3 / 2] = all[1] and seed
        // 1 + 3 % 2 = 2. The parallel list must have the same order, whichever thread finishes
        // first.
        EXPECT_EQ(serial[c].Policy, all[c / 2].Name);
        EXPECT_EQ(serial[c].Seed, 1u + c % 2);
        EXPECT_EQ(parallel[c].Policy, serial[c].Policy);
        EXPECT_EQ(parallel[c].Seed, serial[c].Seed);
        ASSERT_EQ(parallel[c].Runs.size(), serial[c].Runs.size());
        for (std::size_t r = 0; r < serial[c].Runs.size(); ++r) {
            const SimCareerRun &a = serial[c].Runs[r], &b = parallel[c].Runs[r];
            // Doubles are compared exactly, without a tolerance: the same seed must give the same
            // figures on any thread. State shared between simulations could show up as a
            // difference here.
            EXPECT_EQ(a.Battle.Seed, b.Battle.Seed);
            EXPECT_EQ(a.Battle.Frames, b.Battle.Frames);
            EXPECT_EQ(a.Battle.KillsByUnitId, b.Battle.KillsByUnitId);
            EXPECT_EQ(a.Battle.RunLevels, b.Battle.RunLevels);
            EXPECT_EQ(a.Battle.CashPerWave, b.Battle.CashPerWave);
            EXPECT_EQ(a.Battle.CrownsEarned, b.Battle.CrownsEarned);
            EXPECT_EQ(a.Battle.GemsEarned, b.Battle.GemsEarned);
            EXPECT_EQ(a.Bought, b.Bought);
            EXPECT_EQ(a.CrownsHeld, b.CrownsHeld);
            EXPECT_EQ(a.GemsHeld, b.GemsHeld);
        }
    }
    // The seeds do play different careers, so a mix-up would show.
    EXPECT_NE(serial[0].Runs[0].Battle.CashPerWave, serial[1].Runs[0].Battle.CashPerWave);
}

namespace {

// The defaults stand for a file that could not be read: no signature and a size of zero.
struct Png {
    bool Signature = false;
    std::uint32_t Width = 0, Height = 0;
    std::uintmax_t Bytes = 0;
};

// PNG stores its sizes most significant byte first: 00 00 04 B0 is 4 * 256 + 176 = 1200. The
// shifted bytes are widened to 32 unsigned bits first, since an unsigned char would be promoted to
// int, where a first byte of 0x80 or more does not fit after a shift by 24.
std::uint32_t BigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The file's PNG signature and its header's size.
Png ReadPng(const std::filesystem::path& path) {
    Png png;
    std::ifstream in(path, std::ios::binary);
    // 8 bytes of signature, 4 of chunk length and 4 of chunk type, then the width at offset 16 and
    // the height at offset 20, which makes 24.
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    // A missing file or one shorter than 24 bytes puts the stream in its fail state, and the
    // untouched defaults go back.
    if (!in) return png;
    static constexpr std::array<unsigned char, 8> SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    png.Signature = std::equal(SIGNATURE.begin(), SIGNATURE.end(), head.begin());
    png.Width = BigEndian(&head[16]);
    png.Height = BigEndian(&head[20]);
    png.Bytes = std::filesystem::file_size(path);
    return png;
}

}  // namespace

namespace {

// Four careers of three runs with made-up figures: drawing needs numbers, not battles. Every value
// differs, so a line or run read from the wrong career or run shows.
std::vector<SimCareerResult> MadeUpCareers() {
    std::vector<SimCareerResult> careers;
    const std::vector<SimCareerPolicy> policies = SimCareerPolicy::All();
    for (std::size_t c = 0; c < 4; ++c) {
        SimCareerResult career;
        career.Policy = policies[c % policies.size()].Name;
        career.Seed = 1;
        int best = 0;
        for (int r = 0; r < 3; ++r) {
            SimCareerRun run;
            // For c = 2 and r = 1 the figures are seed 201, wave 15, 174 crowns and 18120 frames,
            // or about 5.03 minutes.
            run.Battle.Seed = static_cast<unsigned>(100 * c + r);
            run.Battle.WaveReached = 8 + 5 * r + static_cast<int>(c);
            run.Battle.CrownsEarned = 40.0 * (r + 1) * (r + 1) + 7.0 * static_cast<double>(c);
            run.Battle.Frames = 3600LL * (4 + r) + 60LL * static_cast<long long>(c);
            run.BattleMinutes = static_cast<double>(run.Battle.Frames) / 3600.0;
            best = std::max(best, run.Battle.WaveReached);
            run.BestWave = best;
            career.Runs.push_back(run);
        }
        careers.push_back(career);
    }
    return careers;
}

}  // namespace

class SimCareerPlotters : public ::testing::TestWithParam<SimPlotter> {};

TEST_P(SimCareerPlotters, WriteThreePngPlots) {
    // A missing gnuplot fails the test instead of skipping it, so a machine without the package
    // does not pass unnoticed.
    if (GetParam() == SimPlotter::Gnuplot) {
        ASSERT_TRUE(SimGnuplot::IsInstalled()) << "gnuplot-nox is a listed package";
    }
    // The process id and the plotter's number keep the two instances apart when they run in
    // parallel.
    const auto folder = std::filesystem::temp_directory_path() / ("ringfort-plots-" + std::to_string(::getpid()) + "-" +
                                                                  std::to_string(static_cast<int>(GetParam())));
    std::filesystem::remove_all(folder);
    std::string error;
    // Neither the folder nor its subfolder exists at this point, so Write has to create both.
    ASSERT_TRUE(SimCareerPlots::Write(MadeUpCareers(), (folder / "made").string(), GetParam(), error)) << error;
    for (const char* file : {SimCareerPlots::WAVE_FILE, SimCareerPlots::CROWNS_FILE, SimCareerPlots::MINUTES_FILE}) {
        SCOPED_TRACE(file);
        Png png = ReadPng(folder / "made" / file);
        EXPECT_TRUE(png.Signature);
        EXPECT_EQ(png.Width, 1200u);
        EXPECT_EQ(png.Height, 700u);
        EXPECT_GT(png.Bytes, 10000u);  // axes, labels and four lines, not a blank picture
    }
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, SimCareerPlotters, ::testing::Values(SimPlotter::Gnuplot, SimPlotter::Renderer),
                         [](const auto& info) { return info.param == SimPlotter::Gnuplot ? "Gnuplot" : "Renderer"; });

// The charts come in a fixed order: waves, crowns, minutes. The crowns chart has a logarithmic
// axis and the wave chart does not.
TEST(SimCareerChartsTest, ChartsHoldALinePerCareerAndAValuePerRun) {
    const std::vector<SimCareerResult> careers = MadeUpCareers();
    std::vector<SimChart> charts = SimCareerPlots::Charts(careers);
    ASSERT_EQ(charts.size(), 3u);
    EXPECT_FALSE(charts[0].LogY);
    EXPECT_TRUE(charts[1].LogY);
    for (const SimChart& chart : charts) {
        ASSERT_EQ(chart.Lines.size(), careers.size());
        EXPECT_EQ(chart.Lines[0].Label, "workshop seed 1");
        EXPECT_EQ(chart.RunCount(), 3u);
        // The made-up runs leave the tier at its default throughout, so no line has a tier change
        // to mark.
        for (const SimChart::Series& line : chart.Lines) EXPECT_TRUE(line.Marks.empty()) << line.Label;
    }
    for (std::size_t r = 0; r < 3; ++r) {
        // The third career is enough: its figures differ from those of the others, so a swapped
        // line or run fails.
        const SimCareerRun& run = careers[2].Runs[r];
        EXPECT_EQ(charts[0].Lines[2].Values[r], run.Battle.WaveReached);
        EXPECT_EQ(charts[1].Lines[2].Values[r], run.Battle.CrownsEarned);
        EXPECT_EQ(charts[2].Lines[2].Values[r], run.BattleMinutes);
    }
}

// A mark belongs to the first run at a new tier. The tiers 1, 1, 2, 2, 3 change at indexes 2 and
// 4, so the line gets two marks, and the opening tier 1 gets none. The marks must be the same on
// the three charts, whatever value the chart draws.
TEST_F(SimCareerTest, ANewTierIsMarkedAtTheRunItStartsOnEveryChartAndEveryPlotter) {
    SimCareerResult career;
    career.Policy = "balanced";
    career.Seed = 7;
    const int tiers[] = {1, 1, 2, 2, 3};
    const int waves[] = {60, 100, 80, 101, 70};
    for (std::size_t r = 0; r < std::size(tiers); ++r) {
        SimCareerRun run;
        run.Battle.Tier = tiers[r];
        run.Battle.WaveReached = waves[r];
        run.Battle.CrownsEarned = 1000.0 * static_cast<double>(r + 1);
        run.BattleMinutes = 30.0 + static_cast<double>(r);
        career.Runs.push_back(run);
    }
    const std::vector<SimChart> charts = SimCareerPlots::Charts({career});
    ASSERT_EQ(charts.size(), 3u);
    for (const SimChart& chart : charts) {
        SCOPED_TRACE(chart.Title);
        ASSERT_EQ(chart.Lines.size(), 1u);
        const auto& marks = chart.Lines[0].Marks;
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_EQ(marks[0].Run, 2u);
        EXPECT_EQ(marks[0].Label, "tier 2");
        EXPECT_EQ(marks[1].Run, 4u);
        EXPECT_EQ(marks[1].Label, "tier 3");

        // Runs are numbered from 1 on the plots' axis.
        const std::string script = SimGnuplot::Script(chart, "chart.dat", "chart.png");
        std::size_t arrows = 0;
        for (std::size_t at = script.find("set arrow"); at != std::string::npos; at = script.find("set arrow", at + 1))
            ++arrows;
        EXPECT_EQ(arrows, 2u) << script;
        // Index 2 becomes position 3 and index 4 becomes position 5.
        EXPECT_NE(script.find("set arrow from 3, graph 0"), std::string::npos) << script;
        EXPECT_NE(script.find("set arrow from 5, graph 0"), std::string::npos) << script;
        EXPECT_NE(script.find("'tier 2'"), std::string::npos) << script;
        // A logarithmic axis cannot start at zero, so the script fixes the lower end at 0 just for
        // linear charts.
        EXPECT_EQ(script.find("set yrange [0:*]") != std::string::npos, !chart.LogY) << script;
    }

    // Both plotters take the marks (gnuplot refuses a script it cannot read).
    const auto folder = std::filesystem::temp_directory_path() / ("ringfort-marks-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // Each plotter gets its own subfolder, so a file left by the first cannot pass for the
    // second's.
    for (SimPlotter plotter : {SimPlotter::Gnuplot, SimPlotter::Renderer}) {
        std::string error;
        const auto made = folder / (plotter == SimPlotter::Gnuplot ? "gnuplot" : "renderer");
        ASSERT_TRUE(SimCareerPlots::Write({career}, made.string(), plotter, error)) << error;
        EXPECT_TRUE(ReadPng(made / SimCareerPlots::WAVE_FILE).Signature);
    }
    std::filesystem::remove_all(folder);
}

// Writes the suite's careers to a file, reads them back and compares the charts of both, since
// drawing from a saved report must give the same lines. Then a table of unusable reports is read,
// and each must be refused with a message and leave the caller's list alone.
TEST_F(SimCareerTest, AReportReadBackDrawsTheSameChartsAsTheCareersItCameFrom) {
    const auto folder = std::filesystem::temp_directory_path() / ("ringfort-report-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "career.json").string();
    ASSERT_TRUE(SimCareerReport::Write(*_careers, ShortCareers(), path));
    std::vector<SimCareerResult> read;
    std::string error;
    ASSERT_TRUE(SimCareerReport::Read(path, read, error)) << error;
    ASSERT_EQ(read.size(), _careers->size());
    for (std::size_t c = 0; c < read.size(); ++c) {
        SCOPED_TRACE((*_careers)[c].Policy);
        EXPECT_EQ(read[c].Policy, (*_careers)[c].Policy);
        EXPECT_EQ(read[c].Seed, (*_careers)[c].Seed);
        ASSERT_EQ(read[c].Runs.size(), (*_careers)[c].Runs.size());
        for (std::size_t r = 0; r < read[c].Runs.size(); ++r) {
            // BestWave and Tier are checked here because the chart comparison below looks at
            // titles, labels and values but not at marks.
            EXPECT_EQ(read[c].Runs[r].BestWave, (*_careers)[c].Runs[r].BestWave);
            EXPECT_EQ(read[c].Runs[r].Battle.Tier, (*_careers)[c].Runs[r].Battle.Tier);
        }
    }
    const std::vector<SimChart> original = SimCareerPlots::Charts(*_careers), again = SimCareerPlots::Charts(read);
    ASSERT_EQ(again.size(), original.size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].Title, original[i].Title);
        ASSERT_EQ(again[i].Lines.size(), original[i].Lines.size());
        for (std::size_t l = 0; l < again[i].Lines.size(); ++l) {
            EXPECT_EQ(again[i].Lines[l].Label, original[i].Lines[l].Label);
            // Compared exactly, so the doubles must come back from the text unchanged.
            EXPECT_EQ(again[i].Lines[l].Values, original[i].Lines[l].Values);
        }
    }

    struct Bad {
        const char* Name;
        const char* Text;  // nullptr: no file at all
    };
    const Bad bad[] = {{"missing", nullptr},
                       {"not JSON", "{\"careers\": ["},
                       {"no careers", "{\"runsPerCareer\": 3}"},
                       {"a run without its wave",
                        "{\"careers\": [{\"policy\": \"workshop\", \"seed\": 1, \"runs\": [{\"seed\": 1000}]}]}"},
                       {"a policy of the wrong kind", "{\"careers\": [{\"policy\": 3, \"seed\": 1, \"runs\": []}]}"}};
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.Name);
        const auto file = folder / (std::string(b.Name) + ".json");
        // The temporary stream closes at the end of the statement, so the text is written out
        // before Read opens the file.
        if (b.Text) std::ofstream(file) << b.Text;
        // Starts as a filled list, so clearing it or adding to it before the refusal would change
        // its size.
        std::vector<SimCareerResult> kept = read;
        // Cleared so that a message from the case before cannot satisfy the check below.
        error.clear();
        EXPECT_FALSE(SimCareerReport::Read(file.string(), kept, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(kept.size(), read.size());  // a bad report changes nothing
    }
    std::filesystem::remove_all(folder);
}
