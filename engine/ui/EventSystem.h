#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/math/Vec2.h"

namespace ringfort {

class Button;
class Canvas;
class Node;
class ScrollView;

/// Routes the one pointer to the UI once a frame. Canvases are hit-tested topmost first, and in
/// a canvas children before parents and later siblings before earlier ones; the first raycast
/// target under the pointer (an Image or Text with RaycastTarget, a Button, a ScrollView) not
/// under a group that lets raycasts through takes the touch. Its nearest Button gets down, up
/// and click (released over the same button); its nearest ScrollView gets the drag once the
/// pointer moves beyond DRAG_THRESHOLD, which cancels the button's click.
class EventSystem : public FrameSystem {
public:
    EventSystem() = default;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// Canvas units the pointer must travel before a press becomes a drag.
    static constexpr float DRAG_THRESHOLD = 20.0f;

    /// True when the pointer is over a UI element that would take a touch.
    bool IsPointerOverUi() const;
    /// The raycast target under a window point, or nullptr; canvasOut gets its canvas.
    Node* Raycast(Vec2 windowPixels, Canvas** canvasOut = nullptr) const;

    void Tick(float realDeltaSeconds) override;
    void OnNodeFreed(Node& node) override;
    void OnEngineShutdown() override;

private:
    void PointerDown(Vec2 pixels);
    void PointerMove(Vec2 pixels);
    void PointerUp(Vec2 pixels);
    Vec2 ToCanvas(Vec2 pixels) const;
    void Release();

    Button* _pressed = nullptr;
    ScrollView* _dragTarget = nullptr;
    bool _dragging = false;
    bool _tracking = false;
    Vec2 _pressPixels{};
};

}  // namespace ringfort
