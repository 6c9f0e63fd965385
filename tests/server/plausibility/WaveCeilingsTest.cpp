/*
 * Checks how WaveCeilings reads a table of measured power levels and turns it into the highest
 * plausible wave for a given power. Parse works on text and Load on a file, whose name it puts
 * before the error; MostPlausible then answers with a limit, or with nullopt where no limit
 * applies. Errors are compared word for word, so a changed message has to be changed here too.
 */
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "server/plausibility/WaveCeilings.h"
#include "tests/server/TestDirectory.h"

using backend::WaveCeilings;

namespace {

WaveCeilings Table(const std::string& text) {
    std::string error;
    auto table = WaveCeilings::Parse(text, error);
    EXPECT_TRUE(table) << error;
    // EXPECT_TRUE records a failure but lets the test go on, so a small valid table stands in for
    // one that did not parse and no empty result is dereferenced.
    return table ? *table : *WaveCeilings::Parse(R"({"levels":[{"powerLevel":0,"bestWave":1}]})", error);
}

TEST(WaveCeilings, AllowTheBestWaveOfTheNextMeasuredLevelWithTheMargin) {
    // best 20 -> 40, best 30 -> 55, best 25 (below a weaker level's 30) -> 55, best 100 -> 160.
    WaveCeilings table = Table(R"({"levels":[{"powerLevel":40,"bestWave":20},{"powerLevel":100,"bestWave":30},
                                             {"powerLevel":200,"bestWave":25},{"powerLevel":400,"bestWave":100}]})");
    struct Case {
        int Power;
        std::optional<int> Most;
    };
    // The cases sit on both sides of each boundary. Power 40 still belongs to the first entry and
    // 41 moves on to the one for 100: 30 * 1.5 + 10 = 55. At 200 the entry's own 25 would give
    // less, but a limit does not fall as power rises, so 55 stays.
    const Case cases[] = {
        {0, 40},   {40, 40},   {41, 55},   {100, 55},           {150, 55},
        {200, 55}, {201, 160}, {400, 160}, {401, std::nullopt},  // above every measured level: nothing is refused
    };
    for (const Case& c : cases) EXPECT_EQ(table.MostPlausible(c.Power), c.Most) << c.Power;
    // The limit for everyone equals the one for power 0, here 20 * 1.5 + 10.
    EXPECT_EQ(table.AcceptedFromEveryone(), 40);
    EXPECT_EQ(WaveCeilings::MARGIN_FACTOR * 20 + WaveCeilings::MARGIN_WAVES, 40);
}

TEST(WaveCeilings, ALevelWhoseRunsWereStoppedRefusesNothingFromThereOn) {
    WaveCeilings table = Table(R"({"levels":[{"powerLevel":0,"bestWave":13},{"powerLevel":50,"bestWave":null},
                                             {"powerLevel":90,"bestWave":40}]})");
    EXPECT_EQ(table.MostPlausible(0), 30);  // ceil(13 * 1.5) + 10
    EXPECT_EQ(table.MostPlausible(50), std::nullopt);
    // This entry has a best wave of 40, which alone would allow 70, but the null at power 50 lifts
    // the limit for every higher power too.
    EXPECT_EQ(table.MostPlausible(90), std::nullopt);
}

TEST(WaveCeilings, MalformedTablesAreRefusedWithTheReason) {
    struct Case {
        const char* Text;
        const char* Reason;
    };
    // Entries are numbered from 0 in the messages. A missing bestWave and a null one differ: the
    // first is an error, the second a valid way to say there is no limit. Equal power levels are
    // refused like falling ones.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {"[]", "not a JSON object"},
        {"{}", "\"levels\" must be a non-empty array"},
        {R"({"levels":[]})", "\"levels\" must be a non-empty array"},
        {R"({"levels":{"powerLevel":0}})", "\"levels\" must be a non-empty array"},
        {R"({"levels":[7]})", "levels[0] is not an object"},
        {R"({"levels":[{"bestWave":3}]})", "levels[0]: \"powerLevel\" must be a whole number from 0"},
        {R"({"levels":[{"powerLevel":-1,"bestWave":3}]})", "levels[0]: \"powerLevel\" must be a whole number from 0"},
        {R"({"levels":[{"powerLevel":1.5,"bestWave":3}]})", "levels[0]: \"powerLevel\" must be a whole number from 0"},
        {R"({"levels":[{"powerLevel":0}]})", "levels[0]: \"bestWave\" is missing (null when the runs were stopped)"},
        {R"({"levels":[{"powerLevel":0,"bestWave":0}]})",
         "levels[0]: \"bestWave\" must be a whole number from 1, or null"},
        {R"({"levels":[{"powerLevel":0,"bestWave":"12"}]})",
         "levels[0]: \"bestWave\" must be a whole number from 1, or null"},
        {R"({"levels":[{"powerLevel":5,"bestWave":3},{"powerLevel":5,"bestWave":4}]})",
         "levels[1]: power levels must rise from entry to entry"},
        {R"({"levels":[{"powerLevel":5,"bestWave":3},{"powerLevel":2,"bestWave":4}]})",
         "levels[1]: power levels must rise from entry to entry"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(WaveCeilings::Parse(c.Text, error)) << c.Text;
        EXPECT_EQ(error, c.Reason) << c.Text;
    }
}

TEST(WaveCeilings, LoadNamesTheFileInItsErrors) {
    TestDirectory dir;
    std::string error;
    EXPECT_FALSE(WaveCeilings::Load(dir.File("missing.json"), error));
    EXPECT_EQ(error, dir.File("missing.json") + ": cannot be read");
    // The stream is a temporary, so the file is closed and complete before Load opens it on the
    // next line.
    std::ofstream(dir.File("bad.json")) << R"({"levels":[{"powerLevel":0}]})";
    EXPECT_FALSE(WaveCeilings::Load(dir.File("bad.json"), error));
    EXPECT_EQ(error, dir.File("bad.json") + ": levels[0]: \"bestWave\" is missing (null when the runs were stopped)");
    std::ofstream(dir.File("good.json")) << R"({"levels":[{"powerLevel":0,"bestWave":10}]})";
    auto good = WaveCeilings::Load(dir.File("good.json"), error);
    ASSERT_TRUE(good);
    // 10 * 1.5 + 10 = 25, so the table read from disk follows the same margin as parsed text.
    EXPECT_EQ(good->MostPlausible(0), 25);
}

}  // namespace
