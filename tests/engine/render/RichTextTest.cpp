/*
 * Checks how marked-up strings become runs of text, sprites and line breaks, and how the same tags
 * are stripped down to a plain string. Parse hands back the runs in reading order, each carrying
 * the colour and size in force at that point. Input that is not a valid tag has to come through
 * both paths unchanged, and the UTF-8 decoder is tested on its own.
 */
#include "engine/render/RichText.h"

#include <gtest/gtest.h>

namespace ringfort {
namespace {

using Kind = RichRun::Kind;

// Narrows decoded text so it can be compared with plain literals; a code point from 0x80 up turns
// into '?', so this suits ASCII expectations.
std::string Utf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

TEST(RichTextTest, SplitsTextSpritesAndBreaks) {
    auto runs = RichText::Parse("Buy <sprite=2> 10<br>now\nplease");
    ASSERT_EQ(runs.size(), 7u);
    EXPECT_EQ(runs[0].Type, Kind::Text);
    EXPECT_EQ(Utf8(runs[0].Text), "Buy ");
    EXPECT_EQ(runs[1].Type, Kind::Sprite);
    EXPECT_EQ(runs[1].Sprite, 2);
    EXPECT_EQ(Utf8(runs[2].Text), " 10");
    EXPECT_EQ(runs[3].Type, Kind::Break);
    EXPECT_EQ(Utf8(runs[4].Text), "now");
    EXPECT_EQ(runs[5].Type, Kind::Break);
    EXPECT_EQ(Utf8(runs[6].Text), "please");
}

TEST(RichTextTest, ColoursNestAndClose) {
    auto runs = RichText::Parse("a<color=#FF0000>b<color=#00FF0080>c</color>d</color>e");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_FALSE(runs[0].HasColour);
    EXPECT_TRUE(runs[1].HasColour);
    EXPECT_EQ(runs[1].Colour, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(runs[2].Colour.g, 1.0f);
    EXPECT_NEAR(runs[2].Colour.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(runs[3].Colour, Color(1, 0, 0, 1));  // back to the outer colour
    EXPECT_FALSE(runs[4].HasColour);
}

TEST(RichTextTest, SizesAreAbsoluteOrRelativeAndIndependentOfColours) {
    // The closing size tag comes while the colour is still open, which gives three runs: big
    // (size), mix (both) and tail (colour alone).
    auto runs = RichText::Parse("<size=50>big<color=#112233>mix</size>tail</color>");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_FLOAT_EQ(runs[0].Size, 50.0f);
    EXPECT_FALSE(runs[0].SizeRelative);
    EXPECT_TRUE(runs[1].HasColour);
    EXPECT_FLOAT_EQ(runs[1].Size, 50.0f);
    EXPECT_FLOAT_EQ(runs[2].Size, 0.0f);  // </size> closed the size, not the colour
    EXPECT_TRUE(runs[2].HasColour);
    auto relative = RichText::Parse("<size=150%>x");
    EXPECT_TRUE(relative[0].SizeRelative);
    EXPECT_FLOAT_EQ(relative[0].Size, 1.5f);
}

class UnknownTags : public ::testing::TestWithParam<const char*> {};

TEST_P(UnknownTags, AreKeptAsText) {
    const std::string input = GetParam();
    auto runs = RichText::Parse(input);
    // One run means that a rejected tag does not even split the text around it.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].Type, Kind::Text);
    EXPECT_EQ(Utf8(runs[0].Text), input);
    EXPECT_EQ(RichText::StripRichTags(input), input);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnknownTags,
                         ::testing::Values("<b>bold</b>", "a < b > c", "<sprite=x>", "<sprite=-1>", "<color=red>",
                                           "<color=#12345>", "<size=0>", "<size=abc>", "unclosed <color=#FFFFFF",
                                           "<>"));

TEST(RichTextTest, StripRemovesOnlyRecognisedTags) {
    // A sprite leaves nothing behind, so the space before it stays at the end.
    EXPECT_EQ(RichText::StripRichTags("<color=#FFD23F>$</color>12.5M <sprite=0>"), "$12.5M ");
    EXPECT_EQ(RichText::StripRichTags("Wave<br><size=80%>12</size>"), "Wave\n12");
    EXPECT_EQ(RichText::StripRichTags("<i>x</i>"), "<i>x</i>");
}

TEST(RichTextTest, DecodesUtf8AndReplacesBrokenBytes) {
    EXPECT_EQ(RichText::DecodeUtf8("a\xC3\xA9\xE2\x82\xAC"), (std::u32string{U'a', U'\u00E9', U'\u20AC'}));
    // The literal is split because the hex escape would otherwise swallow the b as another digit.
    EXPECT_EQ(RichText::DecodeUtf8("\xFF"
                                   "b"),
              (std::u32string{U'\uFFFD', U'b'}));
    // A three-byte sequence cut after two bytes gives one replacement per byte, not one for the
    // whole.
    EXPECT_EQ(RichText::DecodeUtf8("\xE2\x82"), (std::u32string{U'\uFFFD', U'\uFFFD'}));
}

}  // namespace
}  // namespace ringfort
