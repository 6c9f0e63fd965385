/*
 * Turns the pointer state of each frame into button presses, clicks and scroll drags. Tick calls
 * PointerDown, PointerMove and PointerUp in an order that depends on whether the pointer is still
 * held. A press raycasts once and remembers the nearest enabled button and scroll view; later
 * steps work on those two pointers until Release clears them. They are not owned, so OnNodeFreed
 * must clear them before their node goes.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace ringfort {

namespace {

template <class T>
bool HasEnabled(const Node& node) {
    auto* c = node.GetComponent<T>();
    return c && c->IsEnabled();
}

bool IsRaycastTarget(const Node& node) {
    if (auto* image = node.GetComponent<Image>(); image && image->IsEnabled() && image->RaycastTarget) return true;
    if (auto* text = node.GetComponent<Text>(); text && text->IsEnabled() && text->RaycastTarget) return true;
    return HasEnabled<Button>(node) || HasEnabled<ScrollView>(node);
}

bool Contains(const Node& node, Vec2 point) {
    auto* rt = node.GetComponent<RectTransform>();
    return rt && rt->CanvasRect().Contains(point);
}

// Depth-first search that returns the last-drawn match. A node's own rectangle is tested only
// after its children, so a child reaching outside its parent can still be hit, except under a
// scroll view.
Node* HitNode(Node& node, Vec2 point) {
    if (!node.ActiveInHierarchy() || node.IsDestroyed()) return nullptr;
    if (auto* group = node.GetComponent<CanvasGroup>(); group && group->IsEnabled() && !group->BlocksRaycasts)
        return nullptr;
    // A scroll view's content shows only inside it, so it only takes touches there.
    if (node.GetComponent<ScrollView>() && !Contains(node, point)) return nullptr;
    const auto& children = node.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Node* hit = HitNode(**it, point)) return hit;
    return IsRaycastTarget(node) && Contains(node, point) ? &node : nullptr;
}

template <class T>
T* NearestEnabled(Node* node) {
    for (Node* n = node; n; n = n->Parent())
        if (auto* c = n->GetComponent<T>(); c && c->IsEnabled()) return c;
    return nullptr;
}

}  // namespace

Node* EventSystem::Raycast(Vec2 windowPixels, Canvas** canvasOut) const {
    if (!Engine::HasInstance()) return nullptr;
    auto roots = SceneRenderer::ScreenRoots(Engine::Instance().Scenes());
    // Walks the roots from last to first so that the topmost canvas answers first.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        auto* canvas = dynamic_cast<Canvas*>(*it);
        if (!canvas) continue;
        if (Node* hit = HitNode(canvas->GetNode(), Canvas::ScreenToCanvas(windowPixels))) {
            if (canvasOut) *canvasOut = canvas;
            return hit;
        }
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUi() const { return Raycast(Input::PointerPosition()) != nullptr; }

Vec2 EventSystem::ToCanvas(Vec2 pixels) const { return Canvas::ScreenToCanvas(pixels); }

void EventSystem::Tick(float) {
    const bool pressed = Input::PointerPressedThisFrame(), released = Input::PointerReleasedThisFrame();
    const Vec2 pointer = Input::PointerPosition();
    // Both in one frame: a tap when the pointer is now up, a release then a new press when held.
    if (released && Input::PointerHeld()) PointerUp(pointer);
    if (pressed) PointerDown(pointer);
    if (_tracking) PointerMove(pointer);
    // Runs after PointerMove so the final movement counts: a release that lands beyond the
    // threshold ends a drag and does not click.
    if (released && !Input::PointerHeld()) PointerUp(pointer);
}

void EventSystem::PointerDown(Vec2 pixels) {
    // Ends a press that never saw its release, so the old button gets its PointerUp before a new
    // one goes down.
    Release();
    Node* hit = Raycast(pixels);
    _tracking = true;
    _pressPixels = pixels;
    if (!hit) return;
    _dragTarget = NearestEnabled<ScrollView>(hit);
    _pressed = NearestEnabled<Button>(hit);
    if (_pressed) {
        // A button that is not interactable is forgotten, but _dragTarget stays, so a list can
        // still be dragged by it.
        if (_pressed->IsInteractable())
            _pressed->PointerDown();
        else
            _pressed = nullptr;
    }
}

void EventSystem::PointerMove(Vec2 pixels) {
    if (!_dragTarget) return;
    // A scroll view switched off while pressed (a button holding its list still) does not drag.
    if (!_dragTarget->IsActiveAndEnabled()) {
        // The target is kept: if it is switched on again during the same press, the drag can begin
        // anew from the press point.
        if (_dragging) _dragTarget->EndDrag();
        _dragging = false;
        return;
    }
    if (!_dragging) {
        // Measured in canvas units, so at scale 0.5 the 20 units are 10 window pixels.
        if (Vec2::Distance(ToCanvas(pixels), ToCanvas(_pressPixels)) <= DRAG_THRESHOLD) return;
        _dragging = true;
        if (_pressed) _pressed->PointerUp();  // the drag takes the touch: no click
        _pressed = nullptr;
        _dragTarget->BeginDrag(ToCanvas(_pressPixels));
    }
    _dragTarget->Drag(ToCanvas(pixels));
}

void EventSystem::PointerUp(Vec2 pixels) {
    if (_dragging && _dragTarget) _dragTarget->EndDrag();
    if (Button* button = _pressed) {
        // Cleared before the hooks run, so that Release below does not send a second PointerUp.
        _pressed = nullptr;
        button->PointerUp();
        if (NearestEnabled<Button>(Raycast(pixels)) == button) button->Click();
    }
    Release();
}

void EventSystem::Release() {
    if (_pressed) _pressed->PointerUp();
    _pressed = nullptr;
    _dragTarget = nullptr;
    _dragging = false;
    _tracking = false;
}

void EventSystem::OnNodeFreed(Node& node) {
    // Only forgets the button; no hook is raised for a node that is being freed.
    if (_pressed && &_pressed->GetNode() == &node) _pressed = nullptr;
    if (_dragTarget && &_dragTarget->GetNode() == &node) {
        _dragTarget = nullptr;
        _dragging = false;
    }
}

void EventSystem::OnEngineShutdown() {
    _pressed = nullptr;
    _dragTarget = nullptr;
    _dragging = _tracking = false;
}

}  // namespace ringfort
