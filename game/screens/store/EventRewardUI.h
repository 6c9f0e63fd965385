#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace ringfort {

class Image;
class Node;
class Text;

/// One reward row of the event join popup: the level, its crown prize and its gems, and a mark
/// once the row was reached (and paid).
class EventRewardUI : public Component {
public:
    static constexpr float ROW_HEIGHT = 84.0f;

    Image* Background = nullptr;
    Text* LevelText = nullptr;
    Text* PrizeText = nullptr;
    Text* GemText = nullptr;
    Node* RewardGroup = nullptr;
    Node* CompletedMarker = nullptr;
    Color DefaultColor;
    Color CompletedColor;

    static EventRewardUI& Build(Node& parent, int level, float y, float width);
    void SetData(int level, int tier);
    void SetCompleted(bool isCompleted);
};

}  // namespace ringfort
