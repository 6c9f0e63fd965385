/*
 * Makes a row of star icons once and then reuses it: Build creates all MAX_STARS images at the
 * row's centre, and Show spreads the wanted number out and switches the others off.
 */
#include "game/screens/cards/CardStarRow.h"

#include "engine/core/Node.h"
#include "engine/render/IconId.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/widgets/UiFactory.h"

namespace ringfort {

std::vector<Image*> CardStarRow::Build(Node& parent, const std::string& name, Vec2 anchor, Vec2 position, float side) {
    Node* row = parent.CreateChild(name);
    row->AddComponent<RectTransform>()->SetAnchor(anchor, {side * MAX_STARS, side}, position);
    std::vector<Image*> stars;
    for (int i = 0; i < MAX_STARS; ++i) {
        Image& star =
            UiFactory::Panel(*row, name + std::to_string(i), {0.5f, 0.5f}, {side, side}, {}, STAR_COLOUR, 0.0f);
        star.Icon = IconId::Star;
        stars.push_back(&star);
    }
    return stars;
}

void CardStarRow::Show(const std::vector<Image*>& stars, int count) {
    if (stars.empty()) return;
    float side = stars.front()->GetNode().GetComponent<RectTransform>()->SizeDelta.x;
    // The first star's x, so that count stars centre on 0: with side 52 and count 3 it is -(3 - 1)
    // * 52 * 0.5 = -52, giving stars at -52, 0 and 52.
    float left = -(count - 1) * side * 0.5f;
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        Node& star = stars[i]->GetNode();
        bool shown = i < count;
        star.SetActive(shown);
        if (shown) star.GetComponent<RectTransform>()->AnchoredPosition = {left + i * side, 0.0f};
    }
}

}  // namespace ringfort
