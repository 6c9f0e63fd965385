#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

#include <string>

namespace ringfort {

class Button;
class Node;
class Text;

/// The small pieces the workshop's elements are made of, in the look of the in-run lines.
class WorkshopWidgets {
public:
    /// A one-line text that shrinks to fit, its pivot at anchor + position of parent.
    static Text& AddText(Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position,
                         float fontSize, Color colour, bool bold, bool alignLeft = false);
    /// A rounded button of colour whose image takes the touches.
    static Button& AddButton(Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position,
                             Color colour);
    /// A button's centred label that may show the crown icon through "<sprite=0>".
    static Text& AddCrownLabel(Button& button, const std::string& name, Vec2 size);
    /// A round "i" button that opens an information popup.
    static Button& AddInformationButton(Node& parent, const std::string& name, Vec2 anchor, Vec2 position);
    /// Colours a button's image by whether it can be used.
    static void ShowEnabled(Button& button, bool enabled, Color enabledColour);
};

}  // namespace ringfort
