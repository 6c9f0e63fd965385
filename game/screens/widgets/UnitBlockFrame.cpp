/*
 * Lays out a unit's block: Build makes the panel and its header, and LinePosition tells the caller
 * where to put the lines below it. The lines themselves are created by the caller, and both
 * methods share HEADER_HEIGHT and GAP so that the two parts fit together.
 */
#include "game/screens/widgets/UnitBlockFrame.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

Node& UnitBlockFrame::Build(Node& parent, const std::string& name, Vec2 size, Image*& picture, Text*& title) {
    Node* node = parent.CreateChild(name);
    node->AddComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, size);
    auto* background = node->AddComponent<Image>();
    background->Colour = UiPalette::Panel;
    background->CornerRadius = 24.0f;
    background->RaycastTarget = false;

    Node* pictureNode = node->CreateChild(name + "Picture");
    pictureNode->AddComponent<RectTransform>()->SetAnchor({0.0f, 1.0f}, {56, 56}, {48, -HEADER_HEIGHT / 2.0f});
    picture = pictureNode->AddComponent<Image>();
    picture->Icon = IconId::Unit;
    picture->Colour = UiPalette::Gem;
    picture->RaycastTarget = false;

    Node* titleNode = node->CreateChild(name + "TitleText");
    // With centred pivots the picture spans 20 to 76 from the left and the title starts at 396 -
    // 300 = 96, leaving a gap of 20.
    titleNode->AddComponent<RectTransform>()->SetAnchor({0.0f, 1.0f}, {600, HEADER_HEIGHT},
                                                        {396, -HEADER_HEIGHT / 2.0f});
    title = titleNode->AddComponent<Text>();
    title->FontSize = UiPalette::BodySize;
    title->Bold = true;
    title->AlignH = TextAlignH::Left;
    title->Colour = UiPalette::Text;
    return *node;
}

// Even indices go left, odd ones right. For lines of 500 by 150, index 0 gives (-255, -155) and
// index 3 gives (255, -315). The result is the line's centre.
Vec2 UnitBlockFrame::LinePosition(int index, Vec2 lineSize) {
    float x = (index % 2 == 0 ? -1.0f : 1.0f) * (lineSize.x + GAP) / 2.0f;
    float y = -HEADER_HEIGHT - GAP - static_cast<float>(index / 2) * (lineSize.y + GAP) - lineSize.y / 2.0f;
    return {x, y};
}

}  // namespace ringfort
