#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

#include <string>

namespace ringfort {

class Image;
class Node;
class Text;

/// One prize row of the rewards panel: the places it covers, its potions and its gems.
class TournamentPrizeElementUI : public Component {
public:
    static constexpr float HEIGHT = 64.0f;

    Color MeBackgroundColor = Color::FromHex(0x3B4E7A);
    Color DefaultBackgroundColor = Color::FromHex(0x1F2A44);

    Image* Background = nullptr;
    Text* RankText = nullptr;
    Text* PotionText = nullptr;
    Text* GemText = nullptr;

    static TournamentPrizeElementUI& Build(Node& parent, int row, float width, Vec2 position);
    /// The places a prize row covers ("1", "3-4", "23+").
    static std::string RankLabel(int row);

    void SetMe(bool isMe);
};

}  // namespace ringfort
