/*
 * Shared ground for the speed control tests. SetUp wires the economy to the member resources and
 * profile, then loads a scene whose builder fills in the canvas and creative pointers. Tests build
 * their control on Canvas() and move time on with Frames. Announced speeds pile up in _announced,
 * so a test that compares the list clears it first.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/math/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/systems/economy/EconomyController.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/records/ResearchType.h"
#include "game/systems/creative/CreativeController.h"
#include "game/rules/profile/User.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <gtest/gtest.h>

#include <functional>

namespace ringfort {

/// A canvas in an empty scene beside an economy, a profile and the creative switch, where a
/// test builds a speed control and watches the speed the economy is given.
class GameSpeedFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override {
        // Pinned because tests compare labels such as "x1.5" literally.
        NumberFormat::SetCurrent(NumberFormat::Invariant());
        _resources.DefaultButtonColor = Color::White();
        _resources.DisabledButtonColor = Color{0.5f, 0.5f, 0.5f, 1.0f};
        _economy.SetGameResources(&_resources);
        _economy.SetUser(&_user);
        _speedSub = EconomyController::GameSpeedChanged.Subscribe([this](float speed) { _announced.push_back(speed); });
        _engine.Scenes().RegisterScene("Speed", [this](Scene& scene) {
            _canvas = &UiFactory::Canvas(scene, "Canvas");
            _creative = _canvas->AddComponent<CreativeController>();
        });
        _engine.Scenes().LoadScene("Speed");
        // The load is pending until the engine ticks; before this frame _canvas is still null.
        Frames(1);
    }

    /// Lets the speed research reach `maximum` (the profile holds level 1 of it).
    void ResearchMaximum(float maximum) {
        // Appends without replacing, so a test that calls this repeatedly empties ResearchDatas in
        // between. With no growth, level 1 yields `maximum` itself.
        ResearchData data;
        data.ResearchType = ResearchType::GameSpeed;
        data.ValuePolynomialData.Base = maximum;
        data.ValuePolynomialData.GrowthRate = 0.0f;
        _resources.ResearchDatas.push_back(data);
        std::string error;
        ASSERT_TRUE(_resources.BuildLookupTables(error)) << error;
        _user.ResearchLevels[std::string(EnumName(ResearchType::GameSpeed))] = 1;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) _engine.Tick(FRAME);
    }

    Node& Canvas() { return *_canvas; }

    Engine _engine{1};
    GameResources _resources;
    User _user;
    EconomyController _economy;
    CreativeController* _creative = nullptr;
    std::vector<float> _announced;

private:
    Node* _canvas = nullptr;
    // Declared last and so destroyed first, before the _announced list its callback writes to.
    Subscription _speedSub;
};

}  // namespace ringfort
