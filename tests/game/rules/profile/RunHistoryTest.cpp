/*
 * Checks the list of a player's past runs and the figures a run collects for it while it is
 * played. A run enters the list through AddEnded when it finishes, or through AddIfLeft when it
 * was given up, and a mark on the run itself keeps it from being listed twice. The rest concerns
 * saved data: a history entry or run statistic that cannot be read is dropped or reset, so that it
 * does not cost the player the profile or the run.
 */
#include "game/rules/profile/RunHistory.h"

#include "game/rules/profile/KillTable.h"
#include "game/rules/profile/RunModel.h"
#include "game/rules/profile/User.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <vector>

using namespace ringfort;
using nlohmann::ordered_json;

namespace {

// Crowns and end time are derived from the wave, so records of different waves differ in each of
// the three.
RunRecord RunAtWave(int wave) {
    RunRecord record;
    record.Wave = wave;
    record.Crowns = BigNumber(wave * 10);
    record.EndedAt = 1700000000 + wave;
    return record;
}

std::vector<int> Waves(const RunHistory& history) {
    std::vector<int> waves;
    for (const RunRecord& run : history.Runs()) waves.push_back(run.Wave);
    return waves;
}

// The values are picked to catch losses: 4.5E400 does not fit a double, 125.9 has a fraction to
// cut off, and unit 100 is killed twice so that counts can be told from mere presence.
RunModel PlayedRun() {
    RunModel run;
    run.Level = 7;
    run.Tier = 3;
    run.EarnedCrown = BigNumber::FromParts(4.5, 400);
    run.EarnedCash = BigNumber(12345.0);
    run.PlaySeconds = 125.9;
    run.AddKill(100);
    run.AddKill(100);
    run.AddKill(104);
    return run;
}

}  // namespace

TEST(RunHistory, KeepsTheNewestTwentyRunsOldestFirst) {
    RunHistory history;
    // One run more than the limit drops just the first, leaving waves 2 to 21. After 60 runs the
    // twenty left are 41 to 60.
    for (int wave = 1; wave <= 21; ++wave) history.Add(RunAtWave(wave));
    ASSERT_EQ(history.Runs().size(), RunHistory::MOST_RUNS);
    std::vector<int> expected;
    for (int wave = 2; wave <= 21; ++wave) expected.push_back(wave);
    EXPECT_EQ(Waves(history), expected);
    for (int wave = 22; wave <= 60; ++wave) history.Add(RunAtWave(wave));
    EXPECT_EQ(history.Runs().size(), RunHistory::MOST_RUNS);
    EXPECT_EQ(history.Runs().front().Wave, 41);
    EXPECT_EQ(history.Runs().back().Wave, 60);
}

TEST(RunHistory, AnEndedRunIsRecordedWithItsOwnFiguresAndTheWayItEnded) {
    struct Case {
        RunEnd End;
        const char* SavedName;
    };
    const Case cases[] = {
        {RunEnd::BaseDestroyed, "BaseDestroyed"}, {RunEnd::EndRun, "EndRun"}, {RunEnd::Abandoned, "Abandoned"}};
    for (const Case& c : cases) {
        RunModel run = PlayedRun();
        RunHistory history;
        // The wave is passed in because the run's own Level, 7 here, can lag behind the wave
        // actually reached. The call also sets IsRecorded on the run, so the run cannot be const.
        history.AddEnded(run, 9, c.End, 1700000500);
        ASSERT_EQ(history.Runs().size(), 1u) << c.SavedName;
        const RunRecord& record = history.Runs().back();
        EXPECT_EQ(record.End, c.End) << c.SavedName;
        EXPECT_EQ(record.Wave, 9) << "the wave the run ended at, not its last saved one";
        EXPECT_EQ(record.Tier, 3);
        // Play time is cut to whole seconds, not rounded: 125.9 gives 125.
        EXPECT_EQ(record.Seconds, 125);
        EXPECT_EQ(record.KillsByUnit, (std::map<int, int>{{100, 2}, {104, 1}}));
        EXPECT_EQ(record.TotalKills(), 3);
        EXPECT_EQ(record.Cash, BigNumber(12345.0));
        EXPECT_EQ(record.Crowns, BigNumber::FromParts(4.5, 400));
        EXPECT_EQ(record.EndedAt, 1700000500);
        EXPECT_TRUE(run.IsRecorded) << c.SavedName;
        // The kind of ending is saved as a name, so the order of the enum's values does not matter
        // to stored files.
        EXPECT_EQ(record.ToJson()["End"], c.SavedName);
        EXPECT_EQ(RunRecord::FromJson(record.ToJson()), record) << c.SavedName;
    }
}

TEST(RunHistory, ALeftRunCountsOnceAsAbandonedAtItsLastSavedWave) {
    RunModel run = PlayedRun();
    run.WasResumed = true;
    RunHistory history;
    // No wave is given for a run that was left, so its last saved Level of 7 is used. The first
    // call marks the run as recorded, which makes the second return false and add nothing.
    EXPECT_TRUE(history.AddIfLeft(run, 1700000900));
    EXPECT_FALSE(history.AddIfLeft(run, 1700000950)) << "the same run twice";
    ASSERT_EQ(history.Runs().size(), 1u);
    EXPECT_EQ(history.Runs()[0].End, RunEnd::Abandoned);
    EXPECT_EQ(history.Runs()[0].Wave, 7);
    EXPECT_TRUE(history.Runs()[0].Resumed);

    RunModel ended = PlayedRun();
    history.AddEnded(ended, 8, RunEnd::BaseDestroyed, 1700001000);
    EXPECT_FALSE(history.AddIfLeft(ended, 1700001100)) << "an ended run is not also abandoned";
    EXPECT_EQ(history.Runs().size(), 2u);
}

TEST(RunHistory, SurvivesTheProfilesSaveAndLoad) {
    User user;
    RunModel first = PlayedRun();
    user.RunHistory.AddEnded(first, 12, RunEnd::EndRun, 1700000100);
    RunModel second = PlayedRun();
    second.WasResumed = true;
    user.RunHistory.AddIfLeft(second, 1700000200);
    user.RunHistory.Add(RunAtWave(30));
    user.TotalPlaySeconds = 5400;

    User read;
    // Going through dump and parse tests the real text form, where a JSON object handed over in
    // memory might keep types that text would lose.
    ASSERT_TRUE(read.ReadJson(ordered_json::parse(user.ToJson().dump())));
    EXPECT_EQ(read.RunHistory, user.RunHistory);
    // The order is that of recording, not of wave. The middle entry has wave 7 because the left
    // run was stored at its Level.
    EXPECT_EQ(Waves(read.RunHistory), (std::vector<int>{12, 7, 30}));
    EXPECT_EQ(read.TotalPlaySeconds, 5400);
}

TEST(RunHistory, AProfileSavedBeforeTheHistoryLoadsWithNone) {
    // A save of an earlier version: no history, no play time, a run in progress without its figures.
    User read;
    ASSERT_TRUE(read.ReadJson(ordered_json::parse(R"({"RunCount": 4, "HighestWaves": [18], "IsInGame": true,
        "RunModel": {"Level": 6, "BaseHP": "100", "Cash": "50", "EarnedCrown": "20", "UnitCounts": {},
                     "RunWorkshopUpgradeDataLevels": {}}})")));
    EXPECT_TRUE(read.RunHistory.Empty());
    EXPECT_EQ(read.TotalPlaySeconds, 0);
    EXPECT_EQ(read.RunCount, 4);
    ASSERT_NE(read.RunModel, nullptr);
    EXPECT_EQ(read.RunModel->Tier, 0) << "unknown, taken from the profile when resumed";
    EXPECT_TRUE(read.RunModel->Kills.empty());
    // When IsRecorded is missing from a saved run it reads as true, although a new run starts with
    // false. Reading it as false would make AddIfLeft list the old run, with no tier or kills to
    // show.
    EXPECT_TRUE(read.RunModel->IsRecorded) << "a run from before the history is not counted as abandoned";
    EXPECT_FALSE(read.RunHistory.AddIfLeft(*read.RunModel, 1700000000));
}

TEST(RunHistory, UnreadableEntriesAreSkippedAndTheProfileStillLoads) {
    const char* good = R"({"Wave": 5, "Tier": 1, "Seconds": 60, "Kills": {"100": 3}, "Cash": "10", "Crowns": "4",
                           "End": "EndRun", "Resumed": false, "EndedAt": 1700000000})";
    // After the entries that are not objects come a missing wave, a wave as text, an unknown
    // ending, crowns that are no number, and seconds with a fraction. Leaving out Resumed is not
    // among the faults, since an entry without it is read in the next test.
    const std::vector<std::string> bad = {
        "7",
        "null",
        R"("a run")",
        R"({"Tier": 1, "Seconds": 60, "Cash": "10", "Crowns": "4", "End": "EndRun", "EndedAt": 1})",
        R"({"Wave": "five", "Tier": 1, "Seconds": 60, "Cash": "10", "Crowns": "4", "End": "EndRun", "EndedAt": 1})",
        R"({"Wave": 5, "Tier": 1, "Seconds": 60, "Cash": "10", "Crowns": "4", "End": "Exploded", "EndedAt": 1})",
        R"({"Wave": 5, "Tier": 1, "Seconds": 60, "Cash": "10", "Crowns": "lots", "End": "EndRun", "EndedAt": 1})",
        R"({"Wave": 5, "Tier": 1, "Seconds": 1.5, "Cash": "10", "Crowns": "4", "End": "EndRun", "EndedAt": 1})",
    };
    for (const std::string& entry : bad) {
        User read;
        // The bad entry stands between two good ones, so finding both shows that reading goes on
        // after it and does not stop there.
        ordered_json save =
            ordered_json::parse(std::string(R"({"Gem": 9, "RunHistory": [)") + good + "," + entry + "," + good + "]}");
        ASSERT_TRUE(read.ReadJson(save)) << entry;
        EXPECT_EQ(read.Gem, 9) << entry;
        EXPECT_EQ(Waves(read.RunHistory), (std::vector<int>{5, 5})) << entry;
    }
    // A history that is no list at all counts as empty and the profile still loads, unlike a
    // damaged OfflineEarnings record, which makes ReadJson fail.
    for (const char* history : {"{}", "3", R"("none")", "null"}) {
        User read;
        ASSERT_TRUE(read.ReadJson(ordered_json::parse(std::string(R"({"Gem": 9, "RunHistory": )") + history + "}")))
            << history;
        EXPECT_EQ(read.Gem, 9) << history;
        EXPECT_TRUE(read.RunHistory.Empty()) << history;
    }
}

TEST(RunHistory, AStoredHistoryIsBoundedAndBroughtIntoRange) {
    ordered_json list = ordered_json::array();
    // A stored list far over the limit is cut when read, keeping the newest end: of 500 runs, 481
    // to 500 remain.
    for (int wave = 1; wave <= 500; ++wave) list.push_back(RunAtWave(wave).ToJson());
    RunHistory read = RunHistory::FromJson(list);
    ASSERT_EQ(read.Runs().size(), RunHistory::MOST_RUNS);
    EXPECT_EQ(read.Runs().front().Wave, 481);
    EXPECT_EQ(read.Runs().back().Wave, 500);

    // These values have the right kind but an impossible size, so the entry is corrected instead
    // of skipped. The wave rises to 1, the lowest there is, while an end time before the epoch
    // becomes -1.
    auto odd = RunRecord::FromJson(ordered_json::parse(R"({"Wave": -4, "Tier": 99999999, "Seconds": -30,
        "Cash": "-5", "Crowns": "-1E500", "End": "BaseDestroyed", "EndedAt": -99, "Kills": {"100": -2}})"));
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->Wave, 1);
    EXPECT_EQ(odd->Tier, User::MOST_TIERS);
    EXPECT_EQ(odd->Seconds, 0);
    EXPECT_EQ(odd->Cash, BigNumber(0));
    EXPECT_EQ(odd->Crowns, BigNumber(0));
    EXPECT_EQ(odd->EndedAt, -1);
    EXPECT_EQ(odd->KillsByUnit.at(100), 0);
}

TEST(KillTable, ReadsOnlyIdsAndWholeCountsAndStaysBounded) {
    // "boss" and "104x" are not whole ids, while "many" and 2.5 are not whole counts, so those
    // entries are left out. 18446744073709551615 is a whole number too large for an int and is cut
    // to the largest one; a negative id is accepted.
    auto kills = KillTable::FromJson(ordered_json::parse(
        R"({"100": 4, "boss": 3, "101": "many", "102": 2.5, "103": 18446744073709551615, "104x": 1, "-7": 2})"));
    EXPECT_EQ(kills, (std::map<int, int>{{100, 4}, {103, std::numeric_limits<int>::max()}, {-7, 2}}));
    EXPECT_TRUE(KillTable::FromJson(ordered_json::parse("[1, 2]")).empty());

    ordered_json many = ordered_json::object();
    // A damaged or altered save could list any number of units, so the table stops growing at
    // MOST_UNIT_KINDS.
    for (int id = 0; id < 1000; ++id) many[std::to_string(id)] = 1;
    EXPECT_EQ(KillTable::FromJson(many).size(), KillTable::MOST_UNIT_KINDS);

    // Both counting and totalling must stop at the largest int. One more kill of unit 100, or
    // adding the 5 of unit 101 to the total, would otherwise overflow, which is undefined for
    // signed numbers.
    std::map<int, int> full = {{100, std::numeric_limits<int>::max()}, {101, 5}};
    KillTable::Add(full, 100);
    EXPECT_EQ(full.at(100), std::numeric_limits<int>::max());
    EXPECT_EQ(KillTable::Total(full), std::numeric_limits<int>::max());
    KillTable::Add(full, 102);
    EXPECT_EQ(full.at(102), 1);
}

TEST(RunModelStatistics, SurviveTheSaveAndUnreadableOnesDoNotLoseTheRun) {
    RunModel run = PlayedRun();
    run.WasResumed = true;
    auto read = RunModel::FromJson(ordered_json::parse(run.ToJson().dump()));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Tier, 3);
    EXPECT_EQ(read->Kills, run.Kills);
    EXPECT_EQ(read->EarnedCash, run.EarnedCash);
    EXPECT_DOUBLE_EQ(read->PlaySeconds, 125.9);
    EXPECT_TRUE(read->WasResumed);
    EXPECT_FALSE(read->IsRecorded) << "a new run is not in the history yet";

    // Only Level and Cash are readable here, and they survive while the statistics around them
    // fall back to their defaults. The number 1 is not accepted as true for WasResumed.
    auto odd = RunModel::FromJson(ordered_json::parse(R"({"Level": 4, "Cash": "7", "Tier": "three",
        "Kills": [1], "EarnedCash": true, "PlaySeconds": "long", "WasResumed": 1, "IsRecorded": "no"})"));
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->Level, 4);
    EXPECT_EQ(odd->Cash, BigNumber(7));
    EXPECT_EQ(odd->Tier, 0);
    EXPECT_TRUE(odd->Kills.empty());
    EXPECT_EQ(odd->EarnedCash, BigNumber(0));
    EXPECT_EQ(odd->PlaySeconds, 0.0);
    EXPECT_FALSE(odd->WasResumed);
}
