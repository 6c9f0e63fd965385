#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

#include <string>

namespace ringfort {

class Button;
class Image;
class Node;
class Scene;
class Text;
class EconomyController;

/// Builds the common pieces of the game's screens in the game's look. Positions and sizes are
/// in the 1080x1920 reference canvas.
class UiFactory {
public:
    /// A screen-space canvas root filling the window.
    static Node& Canvas(Scene& scene, const std::string& name, int sortingOrder = 0);
    /// A full-size image behind everything else of parent.
    static Image& Backdrop(Node& parent, const std::string& name, Color colour);
    /// A rounded panel anchored at anchor (0..1 of the parent), of size, offset by position.
    static Image& Panel(Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position, Color colour,
                        float cornerRadius);
    /// A text box anchored like Panel.
    static Text& Label(Node& parent, const std::string& name, const std::string& text, Vec2 anchor, Vec2 size,
                       Vec2 position, float fontSize, Color colour, bool bold = false);
    /// A rounded button with a centred label; the button's node carries name, its label name + "Text".
    static Button& LabelButton(Node& parent, const std::string& name, const std::string& label, Vec2 anchor, Vec2 size,
                               Vec2 position, Color colour, Color textColour);
    /// The economy of a scene, reading the profile and the data through the registry.
    static EconomyController& SceneEconomy(Node& node);
};

}  // namespace ringfort
