#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Subscription.h"

namespace ringfort {

class Button;
class Node;

/// One of the rating popup's five stars: a button that reports its number and a lit picture
/// shown over the dark one.
class RateUsStarBehaviour : public Component {
public:
    /// 1 … 5, left to right.
    int StarId = 1;
    /// The lit star, shown while this star is counted.
    Node* LitObject = nullptr;
    Button* StarButton = nullptr;

    /// Raised with StarId when the star is pressed.
    Hook<int> StarClicked;

    /// Builds star number id as a child of parent, offset by position from parent's centre.
    static RateUsStarBehaviour& Build(Node& parent, int id, float side, float x, float y);

    /// Raises StarClicked with StarId.
    void OnStarClicked();
    /// Shows or hides the lit star.
    void SetLit(bool lit);
    bool IsLit() const;

    void Awake() override;
    /// A disabled star never stays lit.
    void OnDisable() override;

private:
    Subscription _clicked;
};

}  // namespace ringfort
