#pragma once

#include "engine/core/AppSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace ringfort::testing {

/// A fresh engine with an event system and a 1080x1920 screen (one canvas unit per pixel),
/// and helpers to build UI nodes and drive the pointer frame by frame.
class UiFixture {
public:
    UiFixture() {
        AppSettings::ScreenWidth = 1080;
        AppSettings::ScreenHeight = 1920;
        engine.AddSystem(events);
    }
    ~UiFixture() { engine.RemoveSystem(events); }

    Scene& World() { return engine.Scenes().PersistentScene(); }

    Node* MakeCanvas(const std::string& name, int order = 0) {
        Node* node = World().CreateNode(name);
        node->AddComponent<Canvas>()->SortingOrder = order;
        return node;
    }

    /// A child with a rectangle of size centred at a point of its parent (anchors at parent min corner).
    Node* MakeBox(Node* parent, const std::string& name, Vec2 centre, Vec2 size) {
        Node* node = parent->CreateChild(name);
        auto* rt = node->AddComponent<RectTransform>();
        rt->SetAnchor({0.0f, 0.0f}, size, centre);
        return node;
    }

    /// Runs one frame of 1/60 s.
    void Frame() { engine.Tick(1.0f / 60.0f); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    /// Pointer actions at canvas points, each followed by a frame.
    void Press(Vec2 canvas) {
        Input::FeedPointerButton(Canvas::CanvasToScreen(canvas), true);
        Frame();
    }
    void MoveTo(Vec2 canvas) {
        Input::FeedPointerMove(Canvas::CanvasToScreen(canvas));
        Frame();
    }
    void Release(Vec2 canvas) {
        Input::FeedPointerButton(Canvas::CanvasToScreen(canvas), false);
        Frame();
    }
    void Tap(Vec2 canvas) {
        Press(canvas);
        Release(canvas);
    }

    Engine engine{1};
    EventSystem events;
};

}  // namespace ringfort::testing
