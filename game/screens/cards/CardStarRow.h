#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

#include <string>
#include <vector>

namespace ringfort {

class Image;
class Node;

/// A row of up to seven star icons, the shown ones centred.
class CardStarRow {
public:
    /// Most stars a card can have.
    static constexpr int MAX_STARS = 7;
    /// The colour of a star.
    static constexpr Color STAR_COLOUR = Color::FromHex(0xF5B83D);

    /// Makes the row under parent (a node named name at anchor + position) with stars of side.
    static std::vector<Image*> Build(Node& parent, const std::string& name, Vec2 anchor, Vec2 position, float side);
    /// Shows the first count stars, centred; hides the rest.
    static void Show(const std::vector<Image*>& stars, int count);
};

}  // namespace ringfort
