/*
 * Builds UI node trees in code. The UiPlacement factories turn sizes and insets into anchors,
 * pivot and size delta, Element copies these onto a new node's RectTransform, and the other
 * builders start from Element or Panel and add their components on top. An input field or scroll
 * list comes back already pointing at its label or content.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayout.h"

namespace ringfort {

// The anchor doubles as the pivot, so {1, 0} puts the element's bottom-right corner on the
// parent's bottom-right corner, and a negative x then moves it inwards.
UiPlacement UiPlacement::At(Vec2 anchor, Vec2 size, Vec2 position) { return {anchor, anchor, anchor, position, size}; }

UiPlacement UiPlacement::Stretch(float left, float bottom, float right, float top) {
    // The size is a delta on the parent's size, and the position shifts the centre. With left 30
    // and right 10 in a parent 200 wide, the delta is -40 and the shift 10: 160 wide, centred at
    // 110, spanning 30 to 190.
    return {{0, 0},
            {1, 1},
            {0.5f, 0.5f},
            {(left - right) * 0.5f, (bottom - top) * 0.5f},
            {-(left + right), -(bottom + top)}};
}

UiPlacement UiPlacement::TopBand(float height, float inset) {
    // A zero width delta keeps the parent's full width. The pivot is on the top edge, so the inset
    // goes down as a negative y.
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -inset}, {0, height}};
}

UiPlacement UiPlacement::BottomBand(float height, float inset) {
    return {{0, 0}, {1, 0}, {0.5f, 0}, {0, inset}, {0, height}};
}

Node* UiBuilder::Element(Node& parent, const std::string& name, const UiPlacement& p) {
    Node* node = parent.CreateChild(name);
    auto* rt = node->AddComponent<RectTransform>();
    rt->AnchorMin = p.AnchorMin;
    rt->AnchorMax = p.AnchorMax;
    rt->Pivot = p.Pivot;
    rt->AnchoredPosition = p.Position;
    rt->SizeDelta = p.Size;
    return node;
}

Image* UiBuilder::Panel(Node& parent, const std::string& name, const UiPlacement& placement, Color colour,
                        float cornerRadius) {
    auto* image = Element(parent, name, placement)->AddComponent<Image>();
    image->Colour = colour;
    image->CornerRadius = cornerRadius;
    return image;
}

Text* UiBuilder::Label(Node& parent, const std::string& name, const UiPlacement& placement, const std::string& text,
                       float fontSize, Color colour, bool bold) {
    auto* label = Element(parent, name, placement)->AddComponent<Text>();
    label->SetText(text);
    label->FontSize = fontSize;
    label->Colour = colour;
    label->Bold = bold;
    return label;
}

Button* UiBuilder::LabelledButton(Node& parent, const std::string& name, const UiPlacement& placement,
                                  const std::string& label, Color colour, float fontSize) {
    // The corner radius is a quarter of the height, 30 for a button 120 tall. This reads the size
    // delta as the height, so it suits placements with a fixed height, not Stretch.
    Image* background = Panel(parent, name, placement, colour, placement.Size.y * 0.25f);
    Node& node = background->GetNode();
    Label(node, "Label", UiPlacement::Stretch(16, 8, 16, 8), label, fontSize, Color::White(), true)->AutoSize = true;
    return node.AddComponent<Button>();
}

InputField* UiBuilder::InputBox(Node& parent, const std::string& name, const UiPlacement& placement,
                                const std::string& placeholder, Color background, float fontSize) {
    Image* box = Panel(parent, name, placement, background, 20.0f);
    Node& node = box->GetNode();
    // A pressed scale of 1 keeps the box at its size while it is tapped for focus.
    node.AddComponent<Button>()->PressedScale = 1.0f;
    Text* label = Label(node, "Label", UiPlacement::Stretch(28, 8, 28, 8), placeholder, fontSize);
    label->AlignH = TextAlignH::Left;
    label->Wrap = false;
    auto* field = node.AddComponent<InputField>();
    field->Label = label;
    field->Placeholder = placeholder;
    return field;
}

ScrollView* UiBuilder::VerticalList(Node& parent, const std::string& name, const UiPlacement& placement,
                                    float spacing) {
    Node* view = Element(parent, name, placement);
    auto* scroll = view->AddComponent<ScrollView>();
    // Starts with no height and its pivot at the top, so fitting to the children grows it
    // downwards from the view's top edge.
    Node* content = Element(*view, "Content", UiPlacement::TopBand(0.0f));
    auto* column = content->AddComponent<VerticalLayout>();
    column->Spacing = spacing;
    column->ControlChildSize = true;
    column->FitContent = true;
    scroll->Content = content->GetComponent<RectTransform>();
    return scroll;
}

}  // namespace ringfort
