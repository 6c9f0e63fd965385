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
    SimOptions options;
    options.Career = 3;
    options.MaxWaves = 3;
    options.CareerPolicies = SimCareerPolicy::All();
    options.Jobs = 1;
    return options;
}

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
            gems += run.Battle.GemsEarned - static_cast<int>(Spent(run, "gems"));
            EXPECT_NEAR(run.CrownsHeld, crowns, 1e-6);
            EXPECT_EQ(run.GemsHeld, gems);
            best = std::max(best, run.Battle.WaveReached);
            EXPECT_EQ(run.BestWave, best);
            EXPECT_DOUBLE_EQ(run.BattleMinutes, static_cast<double>(run.Battle.Frames) / 60.0 / 60.0);
        }
        EXPECT_FALSE(career.Runs.front().Bought.empty());  // the first run pays for something
    }
}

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
            EXPECT_EQ(line["seed"], SimCareer::RunSeed(career.Seed, static_cast<int>(r)));
            EXPECT_EQ(line["waveReached"], run.Battle.WaveReached);
            EXPECT_EQ(line["bestWave"], run.BestWave);
            EXPECT_EQ(line["crownsEarned"], run.Battle.CrownsEarned);
            EXPECT_EQ(line["gemsEarned"], run.Battle.GemsEarned);
            EXPECT_EQ(line["battleMinutes"], run.BattleMinutes);
            EXPECT_EQ(line["crownsHeld"], run.CrownsHeld);
            EXPECT_EQ(line["gemsHeld"], run.GemsHeld);
            ASSERT_FALSE(run.Battle.KillsByUnitId.empty());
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
        EXPECT_EQ(summary["bestWave"], career.Runs.back().BestWave);
        EXPECT_EQ(summary["firstRunWave"], career.Runs.front().Battle.WaveReached);
        EXPECT_EQ(summary["lastRunWave"], career.Runs.back().Battle.WaveReached);
        EXPECT_DOUBLE_EQ(summary["crownsEarned"].get<double>(), crowns);
        EXPECT_DOUBLE_EQ(summary["crownsSpent"].get<double>(), crownsSpent);
        EXPECT_EQ(summary["gemsEarned"], gems);
        EXPECT_DOUBLE_EQ(summary["battleMinutes"].get<double>(), minutes);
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
        EXPECT_EQ(serial[c].Policy, all[c / 2].Name);
        EXPECT_EQ(serial[c].Seed, 1u + c % 2);
        EXPECT_EQ(parallel[c].Policy, serial[c].Policy);
        EXPECT_EQ(parallel[c].Seed, serial[c].Seed);
        ASSERT_EQ(parallel[c].Runs.size(), serial[c].Runs.size());
        for (std::size_t r = 0; r < serial[c].Runs.size(); ++r) {
            const SimCareerRun &a = serial[c].Runs[r], &b = parallel[c].Runs[r];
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

struct Png {
    bool Signature = false;
    std::uint32_t Width = 0, Height = 0;
    std::uintmax_t Bytes = 0;
};

std::uint32_t BigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The file's PNG signature and its header's size.
Png ReadPng(const std::filesystem::path& path) {
    Png png;
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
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
    if (GetParam() == SimPlotter::Gnuplot) {
        ASSERT_TRUE(SimGnuplot::IsInstalled()) << "gnuplot-nox is a listed package";
    }
    const auto folder = std::filesystem::temp_directory_path() /
                        ("ringfort-plots-" + std::to_string(::getpid()) + "-" + std::to_string(static_cast<int>(GetParam())));
    std::filesystem::remove_all(folder);
    std::string error;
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
    }
    for (std::size_t r = 0; r < 3; ++r) {
        const SimCareerRun& run = careers[2].Runs[r];
        EXPECT_EQ(charts[0].Lines[2].Values[r], run.Battle.WaveReached);
        EXPECT_EQ(charts[1].Lines[2].Values[r], run.Battle.CrownsEarned);
        EXPECT_EQ(charts[2].Lines[2].Values[r], run.BattleMinutes);
    }
}
