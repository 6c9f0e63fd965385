/*
 * Builds the widgets that screens are assembled from, each as a node with its components already
 * configured. Panel and Label are the two primitives: buttons, bars, text fields and popup bodies
 * are a Panel with further children or components added to its node. The makers return a reference
 * to the component the caller is likely to adjust, and the node behind it is reached through
 * GetNode. Panel starts with raycasts off, so a maker whose widget has to take touches turns them
 * on again. SceneEconomy stands apart: it creates no visuals but adds an economy component and
 * feeds it from the context.
 */
#include "game/screens/widgets/UiFactory.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayout.h"
#include "game/systems/economy/EconomyController.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/GameContext.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

constexpr float RIM_WIDTH = 4.0f;      // canvas units: two pixels at the default window
constexpr float TITLE_INSET = 170.0f;  // a popup's close button and a clear gap beside it

}  // namespace

Node& UiFactory::Canvas(Scene& scene, const std::string& name, int sortingOrder) {
    Node* node = scene.CreateNode(name);
    // The word class is needed here: inside UiFactory the plain name Canvas finds this method, not
    // the component type.
    node->AddComponent<class Canvas>()->SortingOrder = sortingOrder;
    node->AddComponent<RectTransform>()->SetStretch();
    return *node;
}

Image& UiFactory::Backdrop(Node& parent, const std::string& name, Color colour) {
    Node* node = parent.CreateChild(name);
    node->AddComponent<RectTransform>()->SetStretch();
    auto* image = node->AddComponent<Image>();
    image->Colour = colour;
    // A backdrop is decoration only, so it is left out of touch handling even though it spans its
    // whole parent.
    image->RaycastTarget = false;
    return *image;
}

Image& UiFactory::Panel(Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position, Color colour,
                        float cornerRadius) {
    Node* node = parent.CreateChild(name);
    node->AddComponent<RectTransform>()->SetAnchor(anchor, size, position);
    auto* image = node->AddComponent<Image>();
    image->Colour = colour;
    image->CornerRadius = cornerRadius;
    // Off by default so that plain panels, bar fills and icons do not catch touches; LabelButton,
    // IconButton, TextField and PopupPanel switch it on for their own body.
    image->RaycastTarget = false;
    return *image;
}

Text& UiFactory::Label(Node& parent, const std::string& name, const std::string& text, Vec2 anchor, Vec2 size,
                       Vec2 position, float fontSize, Color colour, bool bold) {
    Node* node = parent.CreateChild(name);
    node->AddComponent<RectTransform>()->SetAnchor(anchor, size, position);
    auto* label = node->AddComponent<Text>();
    label->SetText(text);
    label->FontSize = fontSize;
    label->Colour = colour;
    label->Bold = bold;
    // Screens turn fitting on for some labels after making them: they too stop where they still read.
    label->MinFontSize = MIN_FITTED_FONT_SIZE;
    return *label;
}

// Builds on Label with an empty string, so the caller has to set the text afterwards. Wrapping is
// off because the text should shrink on its single line instead of breaking into a second one.
Text& UiFactory::FittedLabel(Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position,
                             float fontSize, Color colour, bool bold, bool alignLeft) {
    Text& text = Label(parent, name, "", anchor, size, position, fontSize, colour, bold);
    text.AlignH = alignLeft ? TextAlignH::Left : TextAlignH::Center;
    text.Wrap = false;
    text.AutoSize = true;
    text.MinFontSize = MIN_FITTED_FONT_SIZE;
    return text;
}

void UiFactory::Rim(Node& node, Color colour) {
    auto* image = node.GetComponent<Image>();
    // A node without an image is left as it is. Calling Rim again on the same node just overwrites
    // the width and colour.
    if (!image) return;
    image->OutlineWidth = RIM_WIDTH;
    image->OutlineColour = colour;
}

Button& UiFactory::LabelButton(Node& parent, const std::string& name, const std::string& label, Vec2 anchor, Vec2 size,
                               Vec2 position, Color colour, Color textColour) {
    Image& body = Panel(parent, name, anchor, size, position, colour, UiPalette::CornerRadius);
    // Panel turned this off, and the body is the part of the button that has to receive the touch.
    body.RaycastTarget = true;
    auto* button = body.GetNode().AddComponent<Button>();
    // The text box is as large as the button itself and centred in it. The font size is fixed, as
    // AutoSize is not set here; a caller with long labels can turn it on.
    Label(body.GetNode(), name + "Text", label, {0.5f, 0.5f}, size, {}, UiPalette::HeadingSize, textColour, true);
    return *button;
}

// The corner radius is half the height, which gives the track and the fill round ends. For a 400
// by 40 track with padding 4, the fill is 392 by 32 with a radius of 16, and the track's radius is
// 20. The padding has to stay below half of the height and of the width, or the fill's size is no
// longer positive.
Image& UiFactory::Bar(Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position, Color track,
                      Color fill, float padding) {
    Image& body = Panel(parent, name, anchor, size, position, track, size.y * 0.5f);
    float inner = size.y - 2.0f * padding;
    Image& bar = Panel(body.GetNode(), name + "Fill", {0.0f, 0.5f}, {size.x - 2.0f * padding, inner}, {padding, 0.0f},
                       fill, inner * 0.5f);
    // With the pivot on the left edge, the padding offset places that edge, and a caller who
    // changes the fill's width moves only its right end.
    bar.GetNode().GetComponent<RectTransform>()->Pivot = {0.0f, 0.5f};
    return bar;
}

Button& UiFactory::IconButton(Node& parent, const std::string& name, IconId icon, Vec2 anchor, float side,
                              Vec2 position, Color colour, Color iconColour) {
    Image& body = Panel(parent, name, anchor, {side, side}, position, colour, UiPalette::CornerRadius);
    body.RaycastTarget = true;
    auto* button = body.GetNode().AddComponent<Button>();
    // The icon sits on a child of its own so that it can have a colour different from the button's
    // face. The child covers the whole button, and IconScale keeps the drawing smaller than that.
    Image& glyph = Panel(body.GetNode(), name + "Icon", {0.5f, 0.5f}, {side, side}, {}, iconColour, 0.0f);
    glyph.Icon = icon;
    glyph.IconScale = 0.6f;
    return *button;
}

// Adds the RectTransform and CanvasGroup to root itself, so root should arrive without them. The
// title box loses TITLE_INSET on both sides to stay centred: a panel 900 wide leaves 560 for the
// title, and size.x must be above 340 for any room to remain.
Image& UiFactory::PopupPanel(Node& root, const std::string& name, Vec2 size, const std::string& title) {
    root.AddComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, size);
    root.AddComponent<CanvasGroup>();
    Image& panel = Panel(root, name, {0.5f, 0.5f}, size, {}, UiPalette::Panel, UiPalette::CornerRadius);
    panel.RaycastTarget = true;
    panel.OutlineWidth = 4.0f;
    panel.OutlineColour = UiPalette::PanelLight;
    // The title keeps clear of a close button in either top corner.
    Text& heading = Label(panel.GetNode(), name + "Title", title, {0.5f, 1.0f}, {size.x - 2.0f * TITLE_INSET, 110.0f},
                          {0.0f, -95.0f}, UiPalette::HeadingSize, UiPalette::Text, true);
    heading.Wrap = false;
    heading.AutoSize = true;
    heading.MinFontSize = MIN_FITTED_FONT_SIZE;
    return panel;
}

InputField& UiFactory::TextField(Node& parent, const std::string& name, const std::string& placeholder, Vec2 anchor,
                                 Vec2 size, Vec2 position, bool password) {
    Image& box = Panel(parent, name, anchor, size, position, UiPalette::BackgroundDeep, UiPalette::CornerRadius * 0.6f);
    box.RaycastTarget = true;
    box.OutlineWidth = 3.0f;
    box.OutlineColour = UiPalette::PanelLight;
    // The button makes the box tappable, while a pressed scale of 1 keeps it at its full size
    // during the tap, unlike an ordinary button.
    box.GetNode().AddComponent<Button>()->PressedScale = 1.0f;
    auto* field = box.GetNode().AddComponent<InputField>();
    // The box is 48 narrower than the field, 24 on either side, so text does not touch the
    // outline. The label starts empty, and the input field is given a pointer to it.
    field->Label = &Label(box.GetNode(), name + "Text", "", {0.5f, 0.5f}, {size.x - 48.0f, size.y}, {},
                          UiPalette::BodySize, UiPalette::Text);
    field->Placeholder = placeholder;
    field->Password = password;
    field->TextColour = UiPalette::Text;
    return *field;
}

ScrollView& UiFactory::VerticalScrollList(Node& parent, const std::string& viewName, const std::string& contentName,
                                          float spacing, const LayoutPadding& padding) {
    Node* view = parent.CreateChild(viewName);
    view->AddComponent<RectTransform>()->SetStretch();
    auto* scroll = view->AddComponent<ScrollView>();
    Node* content = view->CreateChild(contentName);
    auto* rect = content->AddComponent<RectTransform>();
    // Both anchors lie on the parent's top edge, from its left to its right end, so a SizeDelta.x
    // of 0 means exactly the view's width. The pivot at the top makes added height extend
    // downwards while the first row stays in place.
    rect->AnchorMin = {0.0f, 1.0f};
    rect->AnchorMax = {1.0f, 1.0f};
    rect->Pivot = {0.5f, 1.0f};
    rect->SizeDelta = {0.0f, 0.0f};
    auto* column = content->AddComponent<VerticalLayout>();
    column->Spacing = spacing;
    column->Padding = padding;
    // The height starts at 0 and comes from the children through the layout, so callers add rows
    // without sizing the column.
    column->FitContent = true;
    scroll->Content = rect;
    return *scroll;
}

// Adds a new component on each call. The user is read from the context once, at this moment, and
// is not set at all when the context has no user controller.
EconomyController& UiFactory::SceneEconomy(Node& node, const GameContext& context) {
    auto* economy = node.AddComponent<EconomyController>();
    economy->SetGameResources(context.Resources);
    if (context.Users) economy->SetUser(context.Users->GetUser());
    return *economy;
}

}  // namespace ringfort
