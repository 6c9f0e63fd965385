#pragma once

#include "engine/core/AppSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <gtest/gtest.h>

#include <functional>

namespace ringfort {

/// One canvas in an otherwise empty scene, with the event system, where a test builds buttons
/// and then presses, holds and releases the pointer on them frame by frame.
class ButtonSceneFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override {
        AppSettings::ScreenWidth = 540;
        AppSettings::ScreenHeight = 960;
        _engine.AddSystem(_events);
        _engine.Scenes().RegisterScene("Buttons",
                                       [this](Scene& scene) { _canvas = &UiFactory::Canvas(scene, "Canvas"); });
        _engine.Scenes().LoadScene("Buttons");
        Frames(1);
    }

    void TearDown() override { _engine.RemoveSystem(_events); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) _engine.Tick(FRAME);
    }
    /// Starts the components built since the last frame.
    void Settle() { Frames(1); }

    /// Puts the pointer down on the centre of node; the event system sees it in the next frame.
    static void PressOn(const Node& node) { Input::FeedPointerButton(UiQuery::ScreenRect(node).Center(), true); }
    /// Lifts the pointer where it is.
    static void Release() { Input::FeedPointerButton(Input::PointerPosition(), false); }

    Node& Canvas() { return *_canvas; }

    Engine _engine{1};
    EventSystem _events;

private:
    Node* _canvas = nullptr;
};

}  // namespace ringfort
