/*
 * Damages a private copy of the game's data folder and checks that the loader refuses it with a
 * message that says where the problem is. SetUp makes the copy in a temporary folder, Replace or
 * Write changes a file, LoadError runs the loader and returns its message, and TearDown deletes
 * the folder. Replace looks for exact text and changes its first occurrence, so these tests depend
 * on the wording and record order of the data files. Other tests check that several problems are
 * reported together and that a failed load changes nothing in the registry.
 */
#include "game/rules/loading/GameDataLoader.h"
#include "game/rules/records/GameResources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include "SourceDir.h"

using namespace ringfort;

namespace {

namespace fs = std::filesystem;

// A copy of the shipped data folder that a test can damage.
class GameDataLoaderTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the six X characters, so it needs a writable buffer.
        // After the call, pattern holds the path of the folder it created.
        std::string pattern = (fs::temp_directory_path() / "ringfort-data-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _folder = pattern;
        // Looks at the top level only and takes just the .json files.
        for (const auto& entry : fs::directory_iterator(fs::path(RINGFORT_SOURCE_DIR) / "data"))
            if (entry.path().extension() == ".json") fs::copy_file(entry.path(), _folder / entry.path().filename());
    }
    void TearDown() override {
        // With an error code, a failed delete is reported there instead of being thrown, and it
        // doesn't fail the test.
        std::error_code error;
        fs::remove_all(_folder, error);
    }

    // A file that can't be opened gives an empty string, which Replace then reports as text not
    // found.
    std::string Read(const std::string& file) const {
        std::ifstream in(_folder / file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Overwrites the whole file. The temporary stream is closed at the end of the statement, so
    // the text is written out before the loader opens the file.
    void Write(const std::string& file, const std::string& text) const { std::ofstream(_folder / file) << text; }

    // Replaces the first occurrence of `from` in a data file.
    void Replace(const std::string& file, const std::string& from, const std::string& to) const {
        std::string text = Read(file);
        size_t at = text.find(from);
        // If the data files no longer hold the text, the test fails here instead of loading
        // undamaged data. ASSERT leaves only this function, so the calling test still runs on.
        ASSERT_NE(at, std::string::npos) << from << " not in " << file;
        Write(file, text.replace(at, from.size(), to));
    }

    // Loads the folder, expecting failure; returns the message.
    std::string LoadError() {
        std::string error;
        // A load that succeeds is recorded as a failure, but the message is still returned, so the
        // caller's checks run as well.
        EXPECT_FALSE(GameDataLoader::Load(_folder, _resources, error));
        return error;
    }

    fs::path _folder;
    GameResources _resources;
};

TEST_F(GameDataLoaderTest, AnUntouchedCopyLoads) {
    std::string error;
    EXPECT_TRUE(GameDataLoader::Load(_folder, _resources, error)) << error;
    EXPECT_TRUE(error.empty());
    // Looking up a unit shows that the registry was filled, beyond Load merely returning true.
    EXPECT_NE(_resources.GetUnitData(0), nullptr);
}

struct DamageCase {
    const char* File;
    const char* From;
    const char* To;
    std::vector<std::string> Expected;  // all must appear in the message
};

TEST_F(GameDataLoaderTest, EveryProblemNamesTheFileTheRecordAndTheField) {
    // The rows reach different stages of loading. A wrong type or a misspelt key shows up within
    // its own record, and the misspelt key gives two problems, one unknown field and one missing.
    // Others are well formed and fail only against other records: two cards named Power also leave
    // AttackSpeed without one. CapResearch shows both: Patience is no known name, while
    // AttackSpeed is a known name with no research record.
    const DamageCase cases[] = {
        {"units.json",
         "\"BaseHealth\": 40,",
         "\"BaseHealth\": \"forty\",",
         {"units.json", "record \"UnitDatas[0] Ranger\"", "field \"BaseHealth\"", "expected a number"}},
        {"workshop_upgrades.json",
         "\"CostPolynomailData\"",
         "\"CostPolynomialData\"",
         {"workshop_upgrades.json", "record \"WorkshopUpgradeDatas[0] Damage\"",
          "field \"CostPolynomialData\": unknown field", "field \"CostPolynomailData\": missing"}},
        {"workshop_upgrades.json",
         "\"Base\": 1,",
         "\"Base\": true,",
         {"workshop_upgrades.json", "record \"WorkshopUpgradeDatas[0] Damage.ValuePolynomialData\"", "field \"Base\""}},
        {"cards.json",
         "\"Rarity\": \"Common\"",
         "\"Rarity\": \"Legendary\"",
         {"cards.json", "record \"CardDatas[0] Power\"", "field \"Rarity\"", "unknown name \"Legendary\""}},
        {"units.json", "\"UnitId\": 0,", "\"UnitId\": 9,", {"units.json", "field \"UnitId\"", "no unit with id 0"}},
        {"cards.json",
         "\"Card\": \"AttackSpeed\"",
         "\"Card\": \"Power\"",
         {"cards.json", "record \"Power\"", "field \"Card\"", "a second record for the same card",
          "no record for AttackSpeed"}},
        {"workshop_groups.json",
         "\"RangeCharacterQuantity\",",
         "\"RangeCharacterQuantities\",",
         {"workshop_groups.json", "record \"WorkshopUpgradeGroups[0] Character0\"", "field \"WorkshopUpgradeDatas\"",
          "no upgrade record \"RangeCharacterQuantities\""}},
        {"units.json",
         "\"FlockBehavior\": \"RangerFlock\"",
         "\"FlockBehavior\": \"Nobody\"",
         {"units.json", "record \"UnitDatas[0] Ranger\"", "field \"FlockBehavior\"",
          "no flock behaviour named \"Nobody\""}},
        {"flocking.json",
         "\"friendRadius\"",
         "\"friendlyRadius\"",
         {"flocking.json", "record \"Behaviors[0] RangerFlock.alignment\"", "field \"friendlyRadius\"",
          "not a field of AlignmentBehavior"}},
        {"tiers.json",
         "\"EnemyColor\": \"#C8503C\"",
         "\"EnemyColor\": \"red\"",
         {"tiers.json", "record \"TierDatas[0] tier_1\"", "field \"EnemyColor\"", "#RRGGBB"}},
        {"workshop_upgrades.json",
         "\"WorkshopGroup\": \"Attack\"",
         "\"WorkshopGroup\": \"Utility\"",
         {"workshop_upgrades.json", "record \"Damage\"", "field \"WorkshopGroup\"", "must be Attack"}},
        {"offline_earnings.json",
         "\"Share\": 0.1",
         "\"Share\": 1.5",
         {"offline_earnings.json", "record \"offline earnings\"", "field \"Share\"", "at most 1"}},
        {"offline_earnings.json",
         "\"MostCapSeconds\": 86400",
         "\"MostCapSeconds\": 60",
         {"offline_earnings.json", "field \"MostCapSeconds\"", "at least BaseCapSeconds"}},
        {"offline_earnings.json",
         "\"RecentBattleMinutes\": 30",
         "\"RecentBattleMinutes\": 0",
         {"offline_earnings.json", "field \"RecentBattleMinutes\"", "from 1 to 1000"}},
        {"offline_earnings.json",
         "\"MinimumAwaySeconds\"",
         "\"MinimumAwaySecond\"",
         {"offline_earnings.json", "field \"MinimumAwaySecond\": unknown field",
          "field \"MinimumAwaySeconds\": missing"}},
        {"offline_earnings.json",
         "\"CapResearch\": \"OfflineEarningsCap\"",
         "\"CapResearch\": \"Patience\"",
         {"offline_earnings.json", "field \"CapResearch\"", "unknown name \"Patience\""}},
        {"offline_earnings.json",
         "\"CapResearch\": \"OfflineEarningsCap\"",
         "\"CapResearch\": \"AttackSpeed\"",
         {"offline_earnings.json", "record \"offline earnings\"", "field \"CapResearch\"",
          "no research record for AttackSpeed"}},
    };
    for (const DamageCase& c : cases) {
        // A fresh copy for every case.
        TearDown();
        // The old folder has to be removed first, because SetUp overwrites _folder and its path
        // would be lost. The framework's own TearDown removes the copy of the last row.
        SetUp();
        Replace(c.File, c.From, c.To);
        std::string error = LoadError();
        // The parts are searched for one by one, so neither their order nor the words between them
        // are checked.
        for (const std::string& part : c.Expected)
            EXPECT_NE(error.find(part), std::string::npos) << "missing \"" << part << "\" in:\n" << error;
    }
}

TEST_F(GameDataLoaderTest, AKeyNamedTwiceInOneObjectIsAnError) {
    // Many JSON readers accept a repeated key and quietly keep one of the values, so the loader
    // has to report it as an error of its own.
    Replace("workshop_upgrades.json", "\"MaxLevel\": 25", "\"MaxLevel\": 25, \"MaxLevel\": 30");
    std::string error = LoadError();
    EXPECT_NE(error.find("workshop_upgrades.json"), std::string::npos) << error;
    EXPECT_NE(error.find("duplicate key \"MaxLevel\""), std::string::npos) << error;
}

TEST_F(GameDataLoaderTest, ASyntaxErrorNamesTheFileAndLine) {
    // The doubled comma stands on the third line of this text, which is the line number expected
    // in the message.
    Write("events.json", "{\n  \"EventDatas\": [\n    {\"EventType\": \"Boss\",,}\n  ]\n}\n");
    std::string error = LoadError();
    EXPECT_NE(error.find("events.json:3:"), std::string::npos) << error;
}

TEST_F(GameDataLoaderTest, AMissingFileIsNamed) {
    // With the file gone, a loader that read whatever it found in the folder would notice nothing,
    // so it has to know which files it needs.
    fs::remove(_folder / "research.json");
    std::string error = LoadError();
    EXPECT_NE(error.find("research.json"), std::string::npos) << error;
}

// One file has a value of the wrong type and the other a number that isn't allowed. Both must
// appear in one message, so loading can't stop at the first bad file.
TEST_F(GameDataLoaderTest, ProblemsInSeveralFilesAreAllReported) {
    Replace("units.json", "\"Radius\": 0.15,", "\"Radius\": \"wide\",");
    Replace("research.json", "\"MaxLevel\": 100", "\"MaxLevel\": 0");
    std::string error = LoadError();
    EXPECT_NE(error.find("units.json"), std::string::npos) << error;
    // Matches the message as one piece, which also fixes the order of file, record and field.
    EXPECT_NE(error.find("research.json: record \"ResearchDatas[0] Damage\": field \"MaxLevel\""), std::string::npos)
        << error;
}

TEST_F(GameDataLoaderTest, AFailedLoadLeavesTheRegistryAsItWas) {
    std::string error;
    ASSERT_TRUE(GameDataLoader::Load(_folder, _resources, error)) << error;
    size_t cards = _resources.CardDatas.size();
    // The registry is full from the first load by now, and the second load reads the damaged
    // folder into the same object.
    Replace("cards.json", "\"Card\": \"Power\"", "\"Card\": \"Nothing\"");
    EXPECT_FALSE(GameDataLoader::Load(_folder, _resources, error));
    // A loader that cleared or refilled the registry before it had checked the data would change
    // this count or lose the card looked up next.
    EXPECT_EQ(_resources.CardDatas.size(), cards);
    EXPECT_NE(_resources.GetCardData(CardEnum::Power), nullptr);
}

}  // namespace
