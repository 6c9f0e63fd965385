/*
 * Checks the drawn card pictures without a window, by recording the draw commands and comparing
 * the points they place. The card list comes from the game's data folder, so a card added there
 * without a picture of its own fails here. Drawn produces the commands and points that the tests
 * compare.
 */
#include "engine/render/DrawList.h"
#include "game/rules/loading/GameDataLoader.h"
#include "game/rules/records/GameResources.h"
#include "game/screens/cards/CardPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "SourceDir.h"

namespace ringfort {
namespace {

// The picture of sprite drawn into a 300-unit square: its commands and every point they place
// (window pixels, y down), polygons' corners included.
struct Picture {
    std::vector<DrawCommand> Commands;
    std::vector<Vec2> Points;
};

// The screen is 1920 units high at scale 1 and the square starts at 100 from the bottom. Flipping
// y puts its edges at 1920 - 400 = 1520 and 1920 - 100 = 1820.
Picture Drawn(const std::string& sprite, Color colour = Color::White()) {
    DrawList list;
    list.BeginScreen(1.0f, 1920.0f);
    CardPicture::Draw(list, sprite, {100.0f, 100.0f, 300.0f, 300.0f}, colour);
    Picture picture{list.ScreenCommands(), {}};
    for (const DrawCommand& c : picture.Commands) {
        // A polygon keeps its corners in the list's shared point array, as Count entries from
        // First on; other kinds contribute their point A.
        if (c.Kind != DrawKind::Polygon) picture.Points.push_back(c.A);
        for (int i = 0; c.Kind == DrawKind::Polygon && i < c.Count; ++i)
            picture.Points.push_back(list.Points()[c.First + i]);
    }
    return picture;
}

class CardPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on
        // loaded cards.
        ASSERT_TRUE(GameDataLoader::Load(std::filesystem::path(RINGFORT_SOURCE_DIR) / "data", Resources, error))
            << error;
        ASSERT_FALSE(Resources.CardDatas.empty());
    }
    GameResources Resources;
};

TEST_F(CardPictureTest, EveryCardOfTheDataHasItsOwnPictureInsideItsSquare) {
    std::vector<std::vector<Vec2>> seen;
    for (const CardData& card : Resources.CardDatas) {
        SCOPED_TRACE(card.Sprite);
        EXPECT_TRUE(CardPicture::Knows(card.Sprite)) << "no picture is drawn for this card";
        const Picture picture = Drawn(card.Sprite);
        EXPECT_GE(picture.Commands.size(), 3u) << "a picture, not a token";
        // Compared with the pictures of the cards before it, which covers each pair once.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), picture.Points), 0) << "looks like another card's picture";
        seen.push_back(picture.Points);
        for (Vec2 p : picture.Points) {
            // The square spans x 100..400 and y 1520..1820 in window pixels.
            EXPECT_GE(p.x, 100.0f);
            EXPECT_LE(p.x, 400.0f);
            EXPECT_GE(p.y, 1520.0f);
            EXPECT_LE(p.y, 1820.0f);
        }
    }
}

TEST_F(CardPictureTest, AnUnknownNameIsNotTakenForACardAndStillDrawsAPlainOne) {
    EXPECT_FALSE(CardPicture::Knows("card_NotInTheGame"));
    EXPECT_FALSE(CardPicture::Knows(""));
    EXPECT_FALSE(Drawn("card_NotInTheGame").Commands.empty());
}

TEST_F(CardPictureTest, ADimmedCardDrawsTheSameShapesInItsDimColour) {
    const std::string sprite = Resources.CardDatas.front().Sprite;
    const Picture bright = Drawn(sprite), dim = Drawn(sprite, Color::White().WithAlpha(0.35f));
    EXPECT_EQ(dim.Points, bright.Points);
    ASSERT_EQ(dim.Commands.size(), bright.Commands.size());
    // The bound sits just above 0.35 to allow for rounding, and it is an upper bound because a
    // shape may be fainter than the card's own colour.
    for (std::size_t i = 0; i < dim.Commands.size(); ++i) EXPECT_LE(dim.Commands[i].Colour.a, 0.36f) << "command " << i;
}

}  // namespace
}  // namespace ringfort
