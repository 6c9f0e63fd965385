/*
 * Checks how long a research takes, how much of that time is left, and what finishing it changes
 * in the profile and the lab. The research scene's menu is opened before each test, because
 * durations are worked out with the menu's economy and the tuning. Levels are written straight
 * into the profile's ResearchLevels, and the next duration call picks them up without any refresh.
 */
#include "tests/game/screens/research/ResearchSceneFixture.h"

#include "game/systems/economy/ResearchProgress.h"

namespace ringfort {
namespace {

using R = ResearchType;

class ResearchProgressTest : public ResearchSceneFixture {
protected:
    void SetUp() override {
        ResearchSceneFixture::SetUp();
        OpenMenu();
    }
    int Duration(R type, int level) { return ResearchProgress::Duration(Data(type), level, *MenuEconomy, Tuning); }
};

// Damage at speed 3 gives 3600.9 / 3 = 1200.3, cut to 1200. Range at speed 4 gives 600 / 4 = 150,
// while the speed research stays at 7200 where the same division would make it 1800.
TEST_F(ResearchProgressTest, DurationIsTheWholeSecondsOfTheTimePolynomialDividedByTheResearchedSpeed) {
    struct Case {
        const char* Label;
        int SpeedLevel;  // -1: never researched
        R Type;
        int Expected;
    };
    // The speed research's value is 1 + level; Damage takes 3600.9 s, Lab Speed 7200 s a level.
    const Case cases[] = {
        {"no speed research: whole seconds of the polynomial", -1, R::Damage, 3600},
        {"speed 2 halves it", 1, R::Damage, 1800},
        {"speed 3 divides in single precision, truncated", 2, R::Damage, 1200},
        {"speed 4", 3, R::Range, 150},
        {"the speed research itself is never divided", 3, R::ResearchSpeed, 7200},
    };
    for (const Case& c : cases) {
        Profile().ResearchLevels.clear();
        if (c.SpeedLevel >= 0) Profile().ResearchLevels[Name(R::ResearchSpeed)] = c.SpeedLevel;
        EXPECT_EQ(Duration(c.Type, 0), c.Expected) << c.Label;
    }
}

TEST_F(ResearchProgressTest, TheTimePolynomialIsReadAtTheLevelBeingResearched) {
    EXPECT_EQ(Duration(R::Range, 0), 600);
    EXPECT_EQ(Duration(R::Range, 5), 900);
    EXPECT_EQ(ResearchProgress::BaseDuration(Data(R::Range), 5), 900);
}

TEST_F(ResearchProgressTest, CustomDurationReplacesEveryDurationWhenSwitchedOn) {
    Profile().ResearchLevels[Name(R::ResearchSpeed)] = 1;
    Tuning->IsCustomResearchDurationEnabled = true;
    EXPECT_EQ(Duration(R::Damage, 0), 2);
    EXPECT_EQ(Duration(R::ResearchSpeed, 7), 2);
    Tuning->CustomResearchDuration = 30;
    EXPECT_EQ(Duration(R::CriticalChance, 3), 30);
    // Switching the custom time off brings the computed one back: 3600.9 / 2, cut to 1800, as the
    // speed level set above is still there.
    Tuning->IsCustomResearchDurationEnabled = false;
    EXPECT_EQ(Duration(R::Damage, 0), 1800);
}

TEST_F(ResearchProgressTest, CompletingRaisesTheTypesLevelByOneAndIdlesTheLabKeepingWhatRan) {
    UnlockLabs(2);
    Run(0, R::Range, 3, T0);
    Profile().ResearchLevels[Name(R::Range)] = 7;  // the profile's level counts, not the slot's
    ResearchProgress::Complete(Profile(), Profile().ResearchSlotDatas[0]);
    const ResearchSlotData& slot = Profile().ResearchSlotDatas[0];
    EXPECT_EQ(Level(R::Range), 8);
    // A start time of -1 and the status Available mark the lab as idle; the type and level left in
    // the slot do not mean that anything is running.
    EXPECT_EQ(slot.StartTime, -1);
    EXPECT_EQ(slot.Status, ResearchStatus::Available);
    EXPECT_EQ(slot.ResearchType, R::Range);
    EXPECT_EQ(slot.Level, 3);

    Run(1, R::Damage, 0, T0);
    ResearchProgress::Complete(Profile(), Profile().ResearchSlotDatas[1]);
    EXPECT_EQ(Level(R::Damage), 1) << "a type without an entry reaches level 1";
}

// Past the end, the duration minus the elapsed time would turn negative, so it is held at 0, even
// ten days later.
TEST_F(ResearchProgressTest, RemainingTimeNeverGoesBelowZero) {
    ResearchSlotData slot{ResearchStatus::Active, T0, R::Damage, 0};
    EXPECT_EQ(ResearchProgress::Remaining(slot, 3600, T0), 3600);
    EXPECT_EQ(ResearchProgress::Remaining(slot, 3600, T0 + 3599), 1);
    EXPECT_EQ(ResearchProgress::Remaining(slot, 3600, T0 + 3600), 0);
    EXPECT_EQ(ResearchProgress::Remaining(slot, 3600, T0 + 10 * DAY), 0);
}

}  // namespace
}  // namespace ringfort
