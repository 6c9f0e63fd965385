#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

#include <string>

namespace ringfort {

class Button;
class Node;
class PressButtonUI;
class Text;

/// The small pieces the workshop's elements are made of, in the look of the in-run lines.
class WorkshopWidgets {
public:
    /// A price button: a face that sinks onto its lip while pressed, with a centred label that
    /// may show the crown icon through "<sprite=0>".
    struct PriceButton {
        ringfort::Button* Button = nullptr;
        PressButtonUI* Press = nullptr;
        Text* Label = nullptr;
    };

    /// A one-line text that shrinks to fit, its pivot at anchor + position of parent.
    static Text& AddText(Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position, float fontSize,
                         Color colour, bool bold, bool alignLeft = false);
    /// A price button of colour; its label is named name + "Text".
    static PriceButton AddPriceButton(Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position,
                                      Color colour, Color rim);
    /// A round "i" button that opens an information popup.
    static Button& AddInformationButton(Node& parent, const std::string& name, Vec2 anchor, Vec2 position);
};

}  // namespace ringfort
