#pragma once

#include "engine/math/Color.h"

namespace ringfort {

/// The game's one palette and type scale, so every screen shares a look.
struct UiPalette {
    static constexpr Color Background = Color::FromHex(0x111827);
    static constexpr Color BackgroundDeep = Color::FromHex(0x0B1020);
    static constexpr Color Panel = Color::FromHex(0x1F2A44);
    static constexpr Color PanelLight = Color::FromHex(0x2C3A5C);
    static constexpr Color Accent = Color::FromHex(0xF5B83D);  // crowns, the main action
    static constexpr Color Cash = Color::FromHex(0x5BD16E);
    static constexpr Color Gem = Color::FromHex(0x4FC3F7);
    static constexpr Color Danger = Color::FromHex(0xE5484D);
    static constexpr Color Text = Color::FromHex(0xF4F6FB);
    static constexpr Color TextMuted = Color::FromHex(0x9AA6C2);
    static constexpr Color ButtonText = Color::FromHex(0x1B1300);
    // Faces of price buttons: dark enough that both a white and a red price read on them.
    static constexpr Color CrownPriceFace = Color::FromHex(0x553800);
    static constexpr Color CashPriceFace = Color::FromHex(0x17471F);

    static constexpr float CornerRadius = 28.0f;
    static constexpr float TitleSize = 120.0f;
    static constexpr float HeadingSize = 64.0f;
    static constexpr float BodySize = 44.0f;
    static constexpr float SmallSize = 34.0f;
};

}  // namespace ringfort
