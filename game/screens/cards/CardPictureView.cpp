/*
 * Draws one card picture on a node: Build makes the node with a square rectangle and returns the
 * view, whose Sprite and Colour are read afresh at each draw.
 */
#include "game/screens/cards/CardPictureView.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/cards/CardPicture.h"

namespace ringfort {

CardPictureView& CardPictureView::Build(Node& parent, const std::string& name, Vec2 anchor, float side, Vec2 position) {
    Node* node = parent.CreateChild(name);
    node->AddComponent<RectTransform>()->SetAnchor(anchor, {side, side}, position);
    return *node->AddComponent<CardPictureView>();
}

void CardPictureView::OnDraw(DrawList& list) {
    // Without a rectangle there is no area to fill, so nothing is drawn.
    if (auto* rect = GetNode().GetComponent<RectTransform>())
        CardPicture::Draw(list, Sprite, rect->CanvasRect(), Colour);
}

}  // namespace ringfort
