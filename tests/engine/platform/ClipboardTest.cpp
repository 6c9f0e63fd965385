/*
 * Checks that Clipboard keeps its text in memory while SDL's video is off and goes through the
 * system clipboard while it is on.
 */
#include "engine/platform/Clipboard.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace ringfort {
namespace {

TEST(ClipboardTest, WithoutVideoTheTextStaysInMemory) {
    // The memory path is taken only while video is down, so this must hold first.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_FALSE(Clipboard::SetText("first line"));
    EXPECT_EQ(Clipboard::GetText(), "first line");
    Clipboard::SetText("");
    EXPECT_EQ(Clipboard::GetText(), "");
}

// The test programs run with the offscreen driver, whose clipboard SDL keeps itself.
TEST(ClipboardTest, WithVideoTheSystemClipboardCarriesTheText) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    EXPECT_TRUE(Clipboard::SetText("RINGFORT-SAVE-1:abc"));
    char* system = SDL_GetClipboardText();
    ASSERT_NE(system, nullptr);
    EXPECT_STREQ(system, "RINGFORT-SAVE-1:abc");
    SDL_free(system);
    // Bypasses Clipboard, so a stale copy in memory would show.
    SDL_SetClipboardText("from another program");
    EXPECT_EQ(Clipboard::GetText(), "from another program");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace ringfort
