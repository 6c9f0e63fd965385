/*
 * Finds nodes by name, works out which part of them can be seen, and feeds taps to Input.
 * Visibility rests on VisibleRect: IsShown needs it to have an area, FindShown filters its matches
 * through IsShown, and Tap aims at its centre.
 */
#include "engine/ui/UiQuery.h"

#include "engine/core/AppSettings.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace ringfort {

namespace {

Node* Search(Node& node, const std::string& name, bool mustShow) {
    // Depth first, parent before children. A match that fails the visibility test does not end the
    // search, so a shown node of the same name further on is still found.
    if (node.Name() == name && (!mustShow || UiQuery::IsShown(node))) return &node;
    for (const auto& child : node.Children())
        if (Node* found = Search(*child, name, mustShow)) return found;
    return nullptr;
}

Node* SearchScenes(SceneManager& scenes, const std::string& name, bool mustShow) {
    // The active scene may be null and is then skipped; the persistent scene is searched last, so
    // it loses when both hold the name.
    Scene* order[2] = {scenes.ActiveScene(), &scenes.PersistentScene()};
    for (Scene* scene : order) {
        if (!scene) continue;
        for (const auto& root : scene->Roots())
            if (Node* found = Search(*root, name, mustShow)) return found;
    }
    return nullptr;
}

}  // namespace

Rect UiQuery::ScreenRect(const Node& node) {
    auto* rt = node.GetComponent<RectTransform>();
    return rt ? rt->ScreenRect() : Rect{};
}

namespace {

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not overlap would give a negative size: spans 0 to 100 and 150 to 200
    // give 100 - 150 = -50, clamped to 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

Rect UiQuery::VisibleRect(const Node& node) {
    Rect visible = Intersect(ScreenRect(node), {0.0f, 0.0f, static_cast<float>(AppSettings::ScreenWidth),
                                                static_cast<float>(AppSettings::ScreenHeight)});
    // Starts at the parent, so a scroll view is not clipped by itself, and every enclosing one
    // narrows the result further.
    for (const Node* n = node.Parent(); n; n = n->Parent())
        if (n->GetComponent<ScrollView>()) visible = Intersect(visible, ScreenRect(*n));
    return visible;
}

bool UiQuery::IsShown(const Node& node) {
    if (!node.ActiveInHierarchy() || node.IsDestroyed()) return false;
    auto* canvas = node.GetComponentInParent<Canvas>();
    if (!canvas || !canvas->IsEnabled() || !node.GetComponent<RectTransform>()) return false;
    if (CanvasGroup::EffectiveAlpha(node) <= 0.0f) return false;
    Rect r = VisibleRect(node);
    return r.width > 0.0f && r.height > 0.0f;
}

// Uses the visible part because the element's own centre may be cut off: spanning y 900 to 1200 in
// a window 1000 high, it is tapped at 950, not 1050.
void UiQuery::Tap(const Node& node) { TapAt(VisibleRect(node).Center()); }

void UiQuery::TapAt(Vec2 windowPixels) {
    Input::FeedPointerButton(windowPixels, true);
    Input::FeedPointerButton(windowPixels, false);
}

Node* UiQuery::FindShown(SceneManager& scenes, const std::string& name) { return SearchScenes(scenes, name, true); }

Node* UiQuery::Find(SceneManager& scenes, const std::string& name) { return SearchScenes(scenes, name, false); }

}  // namespace ringfort
