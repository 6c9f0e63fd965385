/*
 * Pins the rating rules of PowerLevel through its two entry points, Of for a parsed document and
 * OfUpload for raw bytes. The table runs both over the same profiles, so they have to agree; the
 * other tests cover uploads that are not a JSON object and totals large enough to strain an int.
 */
#include <gtest/gtest.h>

#include "server/plausibility/PowerLevel.h"

using backend::PowerLevel;
using nlohmann::json;

namespace {

struct Case {
    const char* Name;
    const char* Profile;
    int Expected;
};

// The last case adds every source: levels 3 and 2, one group for 10 and four copies of an equipped
// card make 19, while Gem, HighestWaves and the "None" card add nothing.
TEST(PowerLevel, CountsLevelsGroupsAndEquippedCards) {
    const Case cases[] = {
        {"empty record", "{}", 0},
        {"workshop levels add up", R"({"WorkshopUpgradeDataLevels":{"CriticalChance":3,"BaseHealth":4}})", 7},
        {"research levels add up", R"({"ResearchLevels":{"Damage":5,"Range":2}})", 7},
        {"each unlocked group is ten", R"({"UnlockedWorkshopUpgradeGroups":["Ranger","Marksmanship"]})", 20},
        {"a group named twice counts once", R"({"UnlockedWorkshopUpgradeGroups":["Ranger","Ranger"]})", 10},
        {"equipped cards count their copies", R"({"CardCounts":{"Power":5,"Vigor":9},"SelectedCards":["Power"]})", 5},
        {"cards not equipped count nothing", R"({"CardCounts":{"Power":5},"SelectedCards":["None"]})", 0},
        {"copies past eighty add nothing", R"({"CardCounts":{"Power":500},"SelectedCards":["Power","Power"]})", 80},
        {"negative levels count nothing", R"({"WorkshopUpgradeDataLevels":{"CriticalChance":-40,"BaseHealth":2}})", 2},
        {"a level past a thousand counts a thousand", R"({"ResearchLevels":{"Damage":2000000000}})", 1000},
        {"values of the wrong kind count nothing",
         R"({"WorkshopUpgradeDataLevels":{"CriticalChance":"9","BaseHealth":1.5},"ResearchLevels":[3],
             "UnlockedWorkshopUpgradeGroups":"Ranger","SelectedCards":[7]})",
         0},
        {"everything together",
         R"({"WorkshopUpgradeDataLevels":{"CriticalChance":3},"ResearchLevels":{"Damage":2},
             "UnlockedWorkshopUpgradeGroups":["Ranger"],"CardCounts":{"Power":4},"SelectedCards":["Power","None"],
             "Gem":100000,"HighestWaves":[900]})",
         19},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PowerLevel::Of(json::parse(c.Profile)), c.Expected) << c.Name;
        EXPECT_EQ(PowerLevel::OfUpload(c.Profile), c.Expected) << c.Name << " (as uploaded bytes)";
    }
}

// The unclosed object carries a level of 3, so a result of 0 shows that a broken upload is not
// counted up to the point where it breaks.
TEST(PowerLevel, AnUploadThatIsNoJsonObjectIsANewProfile) {
    for (const char* bytes :
         {"", "not json", "[1,2,3]", "42", "{\"WorkshopUpgradeDataLevels\":{\"A\":3}", "\x01\x02\xff"})
        EXPECT_EQ(PowerLevel::OfUpload(bytes), 0) << bytes;
}

TEST(PowerLevel, ManyHighLevelsStayWithinRange) {
    json levels = json::object();
    // Each level counts at most 1000, so 5000 of them give 5,000,000 per map and the two maps
    // 10,000,000. Uncapped, the sum would be 10,000,000,000, past a 32-bit int.
    for (int i = 0; i < 5000; ++i) levels["U" + std::to_string(i)] = 1000000;
    EXPECT_EQ(PowerLevel::Of(json{{"WorkshopUpgradeDataLevels", levels}, {"ResearchLevels", levels}}), 10000000);
}

}  // namespace
