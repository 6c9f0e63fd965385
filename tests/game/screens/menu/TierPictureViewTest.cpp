#include "engine/render/DrawList.h"
#include "game/rules/loading/GameDataLoader.h"
#include "game/rules/records/GameResources.h"
#include "game/screens/menu/TierPictureView.h"
#include "game/screens/menu/TierPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "SourceDir.h"

namespace ringfort {
namespace {

std::vector<DrawCommand> Drawn(const std::string& sprite, Color colour) {
    DrawList list;
    list.BeginScreen(1.0f, 1920.0f);
    TierPictureView::Draw(list, sprite, {100.0f, 100.0f, 400.0f, 400.0f}, colour);
    return list.ScreenCommands();
}

class TierPictureViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(GameDataLoader::Load(std::filesystem::path(RINGFORT_SOURCE_DIR) / "data", Resources, error))
            << error;
    }
    GameResources Resources;
};

TEST_F(TierPictureViewTest, EveryTierOfTheBrowserHasItsOwnPicture) {
    // The browser wraps around the records, so the records must cover every tier it shows.
    ASSERT_GE(static_cast<int>(Resources.TierDatas.size()), TierPopup::TIER_COUNT);
    std::vector<std::vector<DrawCommand>> seen;
    for (const TierData& tier : Resources.TierDatas) {
        SCOPED_TRACE(tier.Sprite);
        EXPECT_TRUE(TierPictureView::Knows(tier.Sprite)) << "no picture is drawn for this tier";
        // Drawn in one colour for all, so only the shapes tell the tiers apart.
        const std::vector<DrawCommand> commands = Drawn(tier.Sprite, Color::FromHex(0x3C8CC8));
        EXPECT_EQ(std::count(seen.begin(), seen.end(), commands), 0) << "looks like another tier's picture";
        seen.push_back(commands);
    }
}

TEST_F(TierPictureViewTest, TheRankReadsOnPaleAndDarkTiersAlike) {
    // Shadow, rim, face, lit half and top band come first; the rank's first shape follows them.
    constexpr std::size_t FIRST_RANK_SHAPE = 5;
    for (const TierData& tier : Resources.TierDatas) {
        SCOPED_TRACE(tier.Sprite);
        const std::vector<DrawCommand> commands = Drawn(tier.Sprite, tier.EnemyColor);
        ASSERT_GT(commands.size(), FIRST_RANK_SHAPE);
        EXPECT_EQ(commands[2].Colour, tier.EnemyColor) << "the face is drawn third";
        EXPECT_GE(Color::Contrast(commands[FIRST_RANK_SHAPE].Colour, tier.EnemyColor), 3.0f);
    }
}

TEST_F(TierPictureViewTest, AnUnknownNameIsNotTakenForATier) {
    EXPECT_FALSE(TierPictureView::Knows("tier_99"));
    EXPECT_FALSE(TierPictureView::Knows("card_Power"));
}

}  // namespace
}  // namespace ringfort
