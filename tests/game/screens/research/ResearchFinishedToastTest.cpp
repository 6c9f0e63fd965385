#include "tests/game/screens/research/ResearchSceneFixture.h"

#include "game/systems/economy/ResearchProgress.h"

namespace ringfort {
namespace {

// The parameter: the lab is finished at once (as the gem button does) rather than running out.
class ResearchFinishedToastTest : public ResearchSceneFixture, public ::testing::WithParamInterface<bool> {
protected:
    /// The short messages shown so far, in order.
    std::vector<std::string> Toasts() {
        std::vector<std::string> toasts;
        for (const std::string& request : Popups->Requests())
            if (request.rfind("Warning:", 0) == 0) toasts.push_back(request.substr(8));
        return toasts;
    }
    /// Ends the research in lab 0 the way the parameter says, and gives the toast time to look.
    void EndLab() {
        if (GetParam()) {
            ResearchProgress::Complete(Profile(), Profile().ResearchSlotDatas[0]);
            Frames(static_cast<int>(ResearchFinishedToast::CHECK_INTERVAL / FRAME) + 1);
        } else {
            Advance(HOUR);
        }
    }
};

TEST_P(ResearchFinishedToastTest, AFinishedResearchIsToldOnceByNameAndLevel) {
    UnlockLabs(1);
    Profile().ResearchLevels[Name(ResearchType::Damage)] = 2;
    Run(0, ResearchType::Damage, 2, T0 - 60);
    ConnectAt(T0);
    OpenMenu();
    Advance(60);
    EXPECT_TRUE(Toasts().empty()) << "nothing is told while the lab runs";
    EndLab();
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Research complete: Damage Lvl.3"});
    EXPECT_EQ(ResearchProgress::Level(Profile(), ResearchType::Damage), 3);

    // Later looks, and another scene with its own toast, do not tell it again.
    Advance(10);
    OpenMenu();
    Advance(HOUR);
    EXPECT_EQ(Toasts().size(), 1u);

    // The next research in the same lab is a new one.
    Run(0, ResearchType::Damage, 3, ServerNow);
    Advance(10);
    EndLab();
    EXPECT_EQ(Toasts(),
              (std::vector<std::string>{"Research complete: Damage Lvl.3", "Research complete: Damage Lvl.4"}));
}

INSTANTIATE_TEST_SUITE_P(RunsOutOrFinishedAtOnce, ResearchFinishedToastTest, ::testing::Bool());

}  // namespace
}  // namespace ringfort
