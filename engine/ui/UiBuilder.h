#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/TextStyle.h"

#include <string>

namespace ringfort {

class Button;
class Image;
class InputField;
class Node;
class RectTransform;
class ScrollView;
class Text;

/// Where an element sits in its parent: anchors, pivot, anchored position and size delta.
struct UiPlacement {
    Vec2 AnchorMin{0.5f, 0.5f};
    Vec2 AnchorMax{0.5f, 0.5f};
    Vec2 Pivot{0.5f, 0.5f};
    Vec2 Position{};
    Vec2 Size{100.0f, 100.0f};

    /// A fixed-size element whose pivot sits at anchor (fractions of the parent), offset by position.
    static UiPlacement At(Vec2 anchor, Vec2 size, Vec2 position = {});
    /// Filling the parent, inset by left, bottom, right, top.
    static UiPlacement Stretch(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);
    /// A band across the parent's top (height tall), inset from the top edge.
    static UiPlacement TopBand(float height, float inset = 0.0f);
    /// A band across the parent's bottom.
    static UiPlacement BottomBand(float height, float inset = 0.0f);
};

/// Shorthands for building screens in code: elements, panels, labels, buttons and scroll lists.
/// Every function creates the node under parent and returns the main component.
class UiBuilder {
public:
    /// A node with a RectTransform placed as asked.
    static Node* Element(Node& parent, const std::string& name, const UiPlacement& placement);
    /// An element with a rounded, coloured Image.
    static Image* Panel(Node& parent, const std::string& name, const UiPlacement& placement, Color colour,
                        float cornerRadius = 0.0f);
    /// An element with a Text (centred unless style says otherwise).
    static Text* Label(Node& parent, const std::string& name, const UiPlacement& placement, const std::string& text,
                       float fontSize, Color colour = Color::White(), bool bold = false);
    /// A rounded button with a label child named "Label" filling it.
    static Button* LabelledButton(Node& parent, const std::string& name, const UiPlacement& placement,
                                  const std::string& label, Color colour, float fontSize = 48.0f);
    /// A rounded text box: the field's node (with a Button to take the focus) and a "Label" child.
    static InputField* InputBox(Node& parent, const std::string& name, const UiPlacement& placement,
                                const std::string& placeholder, Color background, float fontSize = 44.0f);
    /// A vertical scroll list: the view (clipping) and a "Content" child with a column layout
    /// that grows with its children; add items under ScrollView::Content's node.
    static ScrollView* VerticalList(Node& parent, const std::string& name, const UiPlacement& placement,
                                    float spacing = 16.0f);
};

}  // namespace ringfort
