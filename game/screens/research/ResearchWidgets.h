#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/IconId.h"

#include <string>

namespace ringfort {

class Button;
class Node;
class Text;

/// The small pieces the research page and list are made of, in the look of the workshop.
class ResearchWidgets {
public:
    /// Face of the buttons that pay with gems: darker than the gem, so its icon stands out.
    static constexpr Color GemButtonColour = Color::FromHex(0x1F6FAE);

    /// A button whose face sinks onto a darker lip while pressed, with a centred label that may
    /// show icon through "<sprite=0>".
    struct PriceButton {
        ringfort::Button* Button = nullptr;
        Text* Label = nullptr;
    };

    /// A one-line text that shrinks to fit, its pivot at anchor + position of parent.
    static Text& AddText(Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position, float fontSize,
                         Color colour, bool bold, bool alignLeft = false);
    /// An icon drawn in colour, side long.
    static void AddIcon(Node& parent, const std::string& name, IconId icon, Vec2 anchor, float side, Vec2 position,
                        Color colour);
    /// A price button of colour; its label is named name + "Text".
    /// A price button with a face of colour ringed by rim (a bright rim names the currency, the dark face
    /// keeps white and red prices readable).
    static PriceButton AddPriceButton(Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position,
                                      Color colour, Color rim, IconId icon);
    /// A round "i" button that opens an information popup.
    static Button& AddInformationButton(Node& parent, const std::string& name, Vec2 anchor, Vec2 position);
};

}  // namespace ringfort
