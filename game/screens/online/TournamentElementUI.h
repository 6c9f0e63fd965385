/*
 * Declares a list row with its labels, its badge and the colours that set the player's own row
 * apart. Build creates the row, SetData fills it, and SetMe may highlight it afterwards.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

#include <string>

namespace ringfort {

class Image;
class Node;
class Text;

/// One player's row of a tournament list: place, name, best wave and badge.
class TournamentElementUI : public Component {
public:
    // Includes the 8 units Build subtracts for the gap, so the visible panel is 76 high.
    static constexpr float HEIGHT = 84.0f;

    Color MeTextColor = Color::FromHex(0xF5B83D);
    Color DarkBackgroundColor = Color::FromHex(0x1F2A44);
    Color LightBackgroundColor = Color::FromHex(0x3B4E7A);
    Color DiamondTextColor = Color::FromHex(0x4FC3F7);

    Image* Background = nullptr;
    Text* OrderText = nullptr;
    Text* NameText = nullptr;
    Text* WaveText = nullptr;
    Image* BadgeImage = nullptr;

    static TournamentElementUI& Build(Node& parent, const std::string& name, float width, Vec2 position);

    void SetData(int order, const std::string& nickname, int score, int badgeIndex);
    void SetMe();
    void SetPoint(int score);
    void SetNameText(const std::string& name);
    void SetBadgeAndDiamond(int badgeIndex);

    bool ShowsBadge() const { return _showsBadge; }

private:
    static bool IsBadge(int badgeIndex);

    // Written by SetData and SetBadgeAndDiamond; SetMe reads it to choose the name's colour.
    bool _showsBadge = false;
};

}  // namespace ringfort
