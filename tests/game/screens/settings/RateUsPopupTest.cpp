/*
 * Checks the rating popup from the choice of a star to its effects on the profile and the link
 * opener. Each test opens the popup with a spend threshold and, where needed, an action to run
 * when it closes. Four or five stars mark the profile as rated and open the store link; fewer
 * stars, or Later, do neither. The link handler is shared beyond the fixture, so SetUp installs a
 * recorder and TearDown takes it out again.
 */
#include "tests/game/screens/widgets/PopupSceneFixture.h"

#include "engine/platform/LinkOpener.h"
#include "engine/ui/Button.h"
#include "game/rules/profile/User.h"
#include "game/screens/settings/RateUsPopup.h"
#include "game/screens/settings/RateUsStarBehaviour.h"
#include "game/systems/profile/UserController.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ringfort {
namespace {

/// The rating popup over a profile saved in a temporary folder, with the link opener recorded.
class RateUsPopupTest : public PopupSceneFixture {
protected:
    void SetUp() override {
        PopupSceneFixture::SetUp();
        // The process id and the test name keep test processes that run side by side out of each
        // other's folders.
        _folder =
            std::filesystem::temp_directory_path() / ("ringfort-rate-us-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_folder);
        // The name of a parameterised test contains a slash, as in ".../One", so the path can be
        // more than one level deep and the parents must be created too.
        std::filesystem::create_directories(_folder);
        Node* registry = Popups->GetNode().Parent();
        Users = registry->CreateChild("UserController")->AddComponent<UserController>();
        Users->SetSavePath(_folder / "profile.save");
        Context.Users = Users;
        UseContext();
        // Records the link instead of opening it, and returns true to report success.
        LinkOpener::SetHandler([this](const std::string& url) {
            Opened.push_back(url);
            return true;
        });
        Frames(1);
    }
    void TearDown() override {
        // The handler captures this fixture, so it must not stay installed after the test.
        LinkOpener::SetHandler({});
        PopupSceneFixture::TearDown();
        std::filesystem::remove_all(_folder);
    }
    // The threshold is handed over in the setup callback, so it belongs to this one opening. The
    // result is null if the active popup is not a RateUsPopup, which is why callers assert on it
    // first.
    RateUsPopup* Open(int threshold, std::function<void()> onComplete = {}) {
        Popups->ShowPopup<RateUsPopup>(
            "RateUsPopup", [threshold](RateUsPopup& p) { p.SpendThreshold = threshold; }, std::move(onComplete));
        Seconds(0.3f);
        return dynamic_cast<RateUsPopup*>(Popups->ActivePopup());
    }
    std::vector<bool> Lit(const RateUsPopup& popup) {
        std::vector<bool> lit;
        for (const RateUsStarBehaviour* star : popup.Stars) lit.push_back(star->IsLit());
        return lit;
    }

    UserController* Users = nullptr;
    std::vector<std::string> Opened;

private:
    std::filesystem::path _folder;
};

TEST_F(RateUsPopupTest, PressingAStarLightsItAndEveryStarBeforeIt) {
    RateUsPopup* popup = Open(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Lit(*popup), (std::vector<bool>{false, false, false, false, false}));
    EXPECT_FALSE(popup->RateButton->IsInteractable()) << "no rating before a star is chosen";
    TapShown("Star5");
    EXPECT_EQ(popup->Count(), 5);
    EXPECT_EQ(Lit(*popup), (std::vector<bool>{true, true, true, true, true}));
    EXPECT_TRUE(popup->RateButton->IsInteractable());
    // Going from five stars down to two shows that a press also puts out the stars after it.
    TapShown("Star2");
    EXPECT_EQ(popup->Count(), 2);
    EXPECT_EQ(Lit(*popup), (std::vector<bool>{true, true, false, false, false}));
}

struct RatingCase {
    const char* name;
    int stars;
    bool opensStore;
};

// A separate fixture, so that the plain tests on RateUsPopupTest need no parameter.
class RateUsRatingTest : public RateUsPopupTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RateUsRatingTest, OnlyFourOrFiveStarsOpenTheStoreAndStopThePrompts) {
    const RatingCase& c = GetParam();
    int done = 0;
    ASSERT_NE(Open(0, [&] { ++done; }), nullptr);
    TapShown("Star" + std::to_string(c.stars));
    TapShown("RateButton");
    Seconds(0.3f);
    EXPECT_FALSE(Popups->IsPopupActive());
    EXPECT_EQ(done, 1) << "the opener's action runs after the rating either way";
    EXPECT_EQ(Users->GetUser()->IsRateUsSubmitted, c.opensStore);
    if (c.opensStore)
        EXPECT_EQ(Opened, (std::vector<std::string>{"https://store.ringfort.example/app/ringfort"}));
    else
        EXPECT_TRUE(Opened.empty());
}

// Three and Four stand on the two sides of the limit, One and Five at the ends of the scale. The
// case name becomes part of the test name, so it must be unique and hold just letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Stars, RateUsRatingTest,
                         ::testing::Values(RatingCase{"One", 1, false}, RatingCase{"Three", 3, false},
                                           RatingCase{"Four", 4, true}, RatingCase{"Five", 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// With a threshold of 2, the flags 2 and 3 are set and flag 1 stays clear: the prompt uses up its
// own threshold and the one numbered above it.
TEST_F(RateUsPopupTest, ShowingThePromptSpendsItsThresholdAndMarksTheSession) {
    ASSERT_NE(Open(2), nullptr);
    const User& user = *Users->GetUser();
    EXPECT_FALSE(user.IsRateUsRequested1);
    EXPECT_TRUE(user.IsRateUsRequested2);
    EXPECT_TRUE(user.IsRateUsRequested3);
    EXPECT_TRUE(Users->IsRateUsRequestedCurrentSession);
    EXPECT_NE(std::find(Breadcrumbs.begin(), Breadcrumbs.end(), "RateUsPopup Opened"), Breadcrumbs.end());
}

TEST_F(RateUsPopupTest, LaterClosesWithTheOpenersActionAndRecordsNoRating) {
    int done = 0;
    ASSERT_NE(Open(0, [&] { ++done; }), nullptr);
    // Five stars would open the store if Rate were pressed, so this shows that choosing a star
    // alone records nothing.
    TapShown("Star5");
    TapShown("LaterButton");
    Seconds(0.3f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Users->GetUser()->IsRateUsSubmitted);
    EXPECT_TRUE(Opened.empty());
}

}  // namespace
}  // namespace ringfort
