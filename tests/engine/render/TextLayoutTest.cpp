/*
 * Checks text layout by measured relations rather than fixed pixel positions, since the exact
 * widths come from the font. A request goes into Measure for the size or into Compute for the
 * lines, glyphs and icons, and one layout is compared with another: twice the text, twice the
 * size, wrapped against unwrapped. The fixtures skip their tests when the font is missing; the
 * bucket test at the end uses no fixture and runs without it.
 */
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

namespace ringfort {
namespace {

// A width of 0 sets no limit, so the default request measures text on one line even with Wrap on.
TextLayoutRequest Request(float size, float width = 0.0f, bool wrap = true) {
    TextLayoutRequest r;
    r.PixelSize = size;
    r.Width = width;
    r.Height = 200.0f;
    r.Wrap = wrap;
    return r;
}

class TextLayoutTest : public ::testing::Test {
protected:
    // A skip in SetUp keeps the test body from running, so the tests can use glyphs without
    // checking for the font.
    void SetUp() override {
        if (!FontLibrary::Default().Available()) GTEST_SKIP() << "DejaVu Sans is not installed";
    }
};

TEST_F(TextLayoutTest, WidthGrowsWithTextAndSize) {
    float one = TextLayout::Measure("Crowns", Request(32)).x;
    EXPECT_GT(one, 60.0f);
    EXPECT_LT(one, 160.0f);
    EXPECT_NEAR(TextLayout::Measure("CrownsCrowns", Request(32)).x, 2 * one, 3.0f);
    EXPECT_NEAR(TextLayout::Measure("Crowns", Request(64)).x, 2 * one, 4.0f);
    EXPECT_GT(TextLayout::Measure("W", Request(32)).x, TextLayout::Measure("i", Request(32)).x);
}

TEST_F(TextLayoutTest, WrapsAtSpacesToStayInsideTheWidth) {
    const std::string text = "the quick brown fox jumps over the lazy dog";
    auto single = TextLayout::Compute(text, Request(24, 0, false));
    EXPECT_EQ(single.Lines, 1);
    // A third of the unwrapped width forces at least three lines, whatever the font's real widths
    // are.
    const float width = single.Width / 3.0f;
    auto wrapped = TextLayout::Compute(text, Request(24, width));
    EXPECT_GE(wrapped.Lines, 3);
    EXPECT_LE(wrapped.Width, width + 0.01f);
    EXPECT_GT(wrapped.Height, single.Height * 2.5f);
    // Every glyph of one line ends within the width.
    for (const LayoutGlyph& g : wrapped.Glyphs) EXPECT_LT(g.Pen.x, width);
}

TEST_F(TextLayoutTest, OverlongWordBreaksBetweenCharacters) {
    auto layout = TextLayout::Compute("Supercalifragilistic", Request(24, 60));
    EXPECT_GE(layout.Lines, 3);
    EXPECT_LE(layout.Width, 60.01f);
    // The word has 20 letters; a break inside it must neither drop one nor add a hyphen glyph.
    EXPECT_EQ(layout.Glyphs.size(), 20u);  // no character lost
}

TEST_F(TextLayoutTest, AKernedPairMovesItsSecondLetterAndTheRestKeepTheirSpacing) {
    // DejaVu Sans kerns "To": the o tucks in under the bar of the T. The letters after it follow
    // the o by its own advance and the kerning of their own pair, so "Tot" does not collide.
    const TextLayoutRequest r = Request(64, 0, false);
    const float t = TextLayout::Measure("T", r).x;
    // Checks the premise first: if the font did not kern this pair, the rest would prove nothing.
    ASSERT_LT(TextLayout::Measure("To", r).x, t + TextLayout::Measure("o", r).x) << "the font kerns To";
    auto tot = TextLayout::Compute("Tot", r);
    ASSERT_EQ(tot.Glyphs.size(), 3u);
    EXPECT_LT(tot.Glyphs[1].Pen.x, t) << "the o moves in under the T";
    EXPECT_NEAR(tot.Glyphs[2].Pen.x - tot.Glyphs[1].Pen.x,
                TextLayout::Measure("ot", r).x - TextLayout::Measure("t", r).x, 0.01f)
        << "the t follows the o by the o's advance and the o-t kerning";
    // To and ot both contain the o, so its width is taken off once.
    EXPECT_NEAR(tot.Width,
                TextLayout::Measure("To", r).x + TextLayout::Measure("ot", r).x - TextLayout::Measure("o", r).x, 0.01f);
}

TEST_F(TextLayoutTest, BreaksStartNewLines) {
    auto one = TextLayout::Compute("ab", Request(24));
    auto three = TextLayout::Compute("a<br>b\nc", Request(24));
    EXPECT_EQ(three.Lines, 3);
    ASSERT_EQ(three.Glyphs.size(), 3u);
    EXPECT_FLOAT_EQ(three.Glyphs[0].Pen.x, three.Glyphs[1].Pen.x);
    const float advance = three.Glyphs[1].Pen.y - three.Glyphs[0].Pen.y;
    EXPECT_GT(advance, 24.0f);  // at least the font size apart
    EXPECT_FLOAT_EQ(three.Glyphs[2].Pen.y - three.Glyphs[1].Pen.y, advance);
    // Three lines are one line's height plus two line advances.
    EXPECT_NEAR(three.Height, one.Height + 2 * advance, 0.01f);
}

struct AlignCase {
    TextAlignH H;
    TextAlignV V;
    float ExpectedLeftFraction;  // of the free width
    float ExpectedTopFraction;   // of the free height
};

class TextAlignment : public ::testing::TestWithParam<AlignCase> {
protected:
    void SetUp() override {
        if (!FontLibrary::Default().Available()) GTEST_SKIP() << "DejaVu Sans is not installed";
    }
};

TEST_P(TextAlignment, PlacesTheBlockInTheBox) {
    const AlignCase& c = GetParam();
    TextLayoutRequest r = Request(30, 400);
    r.Height = 300;
    r.AlignH = c.H;
    r.AlignV = c.V;
    // The reference keeps the helper's height of 200, not 300; with top alignment the box height
    // does not move the block.
    auto leftTop = TextLayout::Compute("Hi", Request(30, 400));
    auto layout = TextLayout::Compute("Hi", r);
    ASSERT_FALSE(layout.Glyphs.empty());
    // What the text leaves free in the 400 by 300 box. Centring moves the first glyph by half of
    // freeX, right alignment by all of it.
    const float freeX = 400 - layout.Width, freeY = 300 - layout.Height;
    EXPECT_NEAR(layout.Glyphs[0].Pen.x - leftTop.Glyphs[0].Pen.x, freeX * c.ExpectedLeftFraction, 0.5f);
    EXPECT_NEAR(layout.Glyphs[0].Pen.y - leftTop.Glyphs[0].Pen.y, freeY * c.ExpectedTopFraction, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextAlignment,
                         ::testing::Values(AlignCase{TextAlignH::Left, TextAlignV::Top, 0, 0},
                                           AlignCase{TextAlignH::Center, TextAlignV::Middle, 0.5f, 0.5f},
                                           AlignCase{TextAlignH::Right, TextAlignV::Bottom, 1, 1},
                                           AlignCase{TextAlignH::Center, TextAlignV::Top, 0.5f, 0},
                                           AlignCase{TextAlignH::Right, TextAlignV::Middle, 1, 0.5f}));

TEST_F(TextLayoutTest, SpritesTakeRoomAndKeepTheirIndex) {
    auto plain = TextLayout::Compute("10", Request(40));
    auto withIcon = TextLayout::Compute("<sprite=3>10", Request(40));
    ASSERT_EQ(withIcon.Icons.size(), 1u);
    EXPECT_EQ(withIcon.Icons[0].Sprite, 3);
    // The sprite takes 1.1 times the font size: 44 pixels at size 40.
    EXPECT_NEAR(withIcon.Width - plain.Width, 40 * 1.1f, 0.5f);
    EXPECT_GT(withIcon.Glyphs[0].Pen.x, withIcon.Icons[0].Centre.x);
}

TEST_F(TextLayoutTest, ColourAndSizeTagsReachTheGlyphs) {
    auto layout = TextLayout::Compute("a<color=#00FF00>b</color><size=200%>c</size>", Request(20));
    ASSERT_EQ(layout.Glyphs.size(), 3u);
    EXPECT_FALSE(layout.Glyphs[0].OwnColour);
    EXPECT_TRUE(layout.Glyphs[1].OwnColour);
    EXPECT_EQ(layout.Glyphs[1].Colour, Color(0, 1, 0, 1));
    // A glyph can be rendered at one size and scaled to another, so the product gives the drawn
    // size: 200% of 20 is 40.
    EXPECT_NEAR(layout.Glyphs[2].FontSize * layout.Glyphs[2].Scale, 40.0f, 0.01f);
}

TEST(FontLibraryTest, BucketsAreExactWhenSmallAndCoarseWhenLarge) {
    EXPECT_EQ(FontLibrary::Bucket(12.0f), 12);
    // Sizes round up: 12.3 goes to 13, and above 32 the steps widen, so 33 goes to 36.
    EXPECT_EQ(FontLibrary::Bucket(12.3f), 13);
    EXPECT_EQ(FontLibrary::Bucket(32.0f), 32);
    EXPECT_EQ(FontLibrary::Bucket(33.0f), 36);
    EXPECT_EQ(FontLibrary::Bucket(36.0f), 36);
    EXPECT_GE(FontLibrary::Bucket(97.5f), 97.5f);  // never drawn larger than rendered
}

}  // namespace
}  // namespace ringfort
