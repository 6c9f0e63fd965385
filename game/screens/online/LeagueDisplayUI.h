#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

#include <string>

namespace ringfort {

class Image;
class Node;
class Text;

/// A league's emblem and name in the league's colour, as the tournament popups show it.
class LeagueDisplayUI : public Component {
public:
    Image* LeagueImage = nullptr;
    Text* LeagueNameText = nullptr;

    static LeagueDisplayUI& Build(Node& parent, const std::string& name, Vec2 position);

    /// Shows league (the game data's name and colour); an unknown league shows no name.
    void Show(int league);
    /// The league's colour from the game data (white when unknown).
    static Color LeagueColor(int league);
    static std::string LeagueDisplayName(int league);
};

}  // namespace ringfort
