/*
 * Guards the colours of the interface against edits that would make text hard to read. A table
 * pairs text colours with the faces behind them, and one test holds each pair to a minimum
 * contrast. A second test keeps the price faces recognisably gold and green, so that contrast
 * cannot be won simply by darkening them to grey or black. A new combination of text and face is
 * covered by adding a row to the table.
 */
#include "engine/math/Color.h"
#include "game/rules/economy/GameUtilities.h"
#include "game/screens/research/ResearchWidgets.h"
#include "game/screens/widgets/ChartStyle.h"
#include "game/screens/widgets/UiPalette.h"

#include <gtest/gtest.h>

using namespace ringfort;

namespace {

// Where is printed when the pair fails, so it should name the text and its face clearly enough to
// find them on screen.
struct TextPair {
    const char* Where;
    Color Text;
    Color Back;
};

// Every text colour the screens set on each face it is drawn on.
const TextPair PAIRS[] = {
    {"body text on a panel", UiPalette::Text, UiPalette::Panel},
    {"body text on a light panel", UiPalette::Text, UiPalette::PanelLight},
    {"body text on the page", UiPalette::Text, UiPalette::Background},
    {"muted text on a panel", UiPalette::TextMuted, UiPalette::Panel},
    {"muted text on a light panel", UiPalette::TextMuted, UiPalette::PanelLight},
    {"muted text on the deep page", UiPalette::TextMuted, UiPalette::BackgroundDeep},
    {"crown amounts on a panel", UiPalette::Accent, UiPalette::Panel},
    {"crown amounts on a light panel", UiPalette::Accent, UiPalette::PanelLight},
    {"cash amounts on a panel", UiPalette::Cash, UiPalette::Panel},
    {"cash amounts on a light panel", UiPalette::Cash, UiPalette::PanelLight},
    {"gem amounts on a panel", UiPalette::Gem, UiPalette::Panel},
    {"damage figures on a panel", UiPalette::Danger, UiPalette::Panel},
    {"main action label", UiPalette::ButtonText, UiPalette::Accent},
    {"upgrade page header", UiPalette::ButtonText, UiPalette::Gem},
    {"affordable crown price", GameUtilities::WhiteColor, UiPalette::CrownPriceFace},
    {"unaffordable crown price", GameUtilities::RedTextColor, UiPalette::CrownPriceFace},
    {"affordable cash price", GameUtilities::WhiteColor, UiPalette::CashPriceFace},
    {"unaffordable cash price", GameUtilities::RedTextColor, UiPalette::CashPriceFace},
    {"gem price", GameUtilities::WhiteColor, ResearchWidgets::GemButtonColour},
    {"text on a warning", GameUtilities::WhiteColor, UiPalette::Danger},
    {"chart labels on a panel", ChartStyle{}.Label, UiPalette::Panel},
    {"chart axes on a panel", ChartStyle{}.Axis, UiPalette::Panel},
};

// The check is an EXPECT, so the loop goes on after a failure and one run reports each pair that
// falls short.
TEST(UiPaletteContrastTest, EveryTextReadsOnItsFaceAtThreeToOne) {
    for (const TextPair& pair : PAIRS) EXPECT_GE(Color::Contrast(pair.Text, pair.Back), 3.0f) << pair.Where;
}

// The margins are differences between channels, so they reject grey at any brightness. A face with
// red 0.45 and blue 0.20 passes the gold check by 0.05, while grey or black has a difference of 0
// and fails.
TEST(UiPaletteContrastTest, PriceFacesStayTheirCurrencysHue) {
    // Dark enough for red, but still gold and green rather than grey.
    EXPECT_GT(UiPalette::CrownPriceFace.r, UiPalette::CrownPriceFace.b + 0.2f);
    // Green is compared with red because a face where the two are close would look yellow, too
    // near the crown colour.
    EXPECT_GT(UiPalette::CashPriceFace.g, UiPalette::CashPriceFace.r + 0.1f);
}

}  // namespace
