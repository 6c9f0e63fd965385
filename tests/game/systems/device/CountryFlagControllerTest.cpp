/*
 * Checks the lookup from a country code to its flag sprite, with UnknownFlag as the answer for
 * codes that have no sprite.
 */
#include "game/systems/device/CountryFlagController.h"

#include <gtest/gtest.h>

namespace ringfort {
namespace {

TEST(CountryFlagControllerTest, ACodeFindsItsSpriteAndAnyOtherCodeTheUnknownFlag) {
    CountryFlagController flags;
    flags.CountryFlagSprites = {"DE", "BR", "JP"};
    flags.Start();
    struct Case {
        const char* code;
        const char* flag;
        bool known;
    };
    // Letter case is ignored, but the whole code must match: "DEU" does not find "DE", and an
    // empty code is unknown.
    const Case cases[] = {
        {"DE", "DE", true},         {"br", "BR", true},           {"Jp", "JP", true},
        {"", "UnknownFlag", false}, {"FR", "UnknownFlag", false}, {"DEU", "UnknownFlag", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(flags.GetCountryFlag(c.code), c.flag) << c.code;
        EXPECT_EQ(flags.HasCountry(c.code), c.known) << c.code;
    }
}

TEST(CountryFlagControllerTest, WithoutSpritesEveryCodeIsUnknownEvenBeforeItsFirstFrame) {
    CountryFlagController flags;
    // Start has not run here, so the lookup must not depend on it.
    EXPECT_EQ(flags.GetCountryFlag("DE"), flags.UnknownFlag);
    EXPECT_FALSE(flags.HasCountry("DE"));
    EXPECT_FALSE(flags.HasCountry(""));
}

}  // namespace
}  // namespace ringfort
