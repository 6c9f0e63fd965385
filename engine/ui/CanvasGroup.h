#pragma once

#include "engine/core/Component.h"
#include "engine/render/DrawScope.h"

namespace ringfort {

/// Controls a whole UI subtree: Alpha multiplies everything drawn under it, Interactable off
/// disables its buttons, BlocksRaycasts off lets touches pass through it to what is below.
class CanvasGroup : public Component, public DrawScope {
public:
    float Alpha = 1.0f;
    bool Interactable = true;
    bool BlocksRaycasts = true;

    /// Product of the alphas of the enabled groups on node and its ancestors.
    static float EffectiveAlpha(const Node& node);
    /// False when an enabled group on node or an ancestor is not interactable.
    static bool AllowsInteraction(const Node& node);
    /// False when an enabled group on node or an ancestor does not block raycasts.
    static bool AllowsRaycasts(const Node& node);

    void BeginScope(DrawList& list) override;
    void EndScope(DrawList& list) override;
};

}  // namespace ringfort
