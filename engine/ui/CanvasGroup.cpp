/*
 * Combines the settings of the enabled groups found on the way from a node up to its root.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Node.h"
#include "engine/render/DrawList.h"

namespace ringfort {

namespace {

// Visits the node itself first and skips disabled groups, so two nested enabled groups of alpha
// 0.5 give 0.25, and a node without groups keeps the caller's starting value.
template <class Fn>
void ForEachGroup(const Node& node, Fn&& fn) {
    for (const Node* n = &node; n; n = n->Parent())
        if (auto* group = n->GetComponent<CanvasGroup>(); group && group->IsEnabled()) fn(*group);
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const Node& node) {
    float alpha = 1.0f;
    ForEachGroup(node, [&](const CanvasGroup& g) { alpha *= g.Alpha; });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
    bool allowed = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { allowed = allowed && g.Interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const Node& node) {
    bool allowed = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { allowed = allowed && g.BlocksRaycasts; });
    return allowed;
}

void CanvasGroup::BeginScope(DrawList& list) { list.PushAlpha(Alpha); }

void CanvasGroup::EndScope(DrawList& list) { list.PopAlpha(); }

}  // namespace ringfort
