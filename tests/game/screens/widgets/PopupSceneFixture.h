#pragma once

#include "engine/core/AppSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/math/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/shell/PopupTemplates.h"
#include "game/screens/widgets/Popup.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"
#include "game/systems/registry/GameContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ringfort {

/// A popup that counts what the controller does to it; its close button closes it with its
/// callback, as every close button does.
class ProbePopup : public Popup {
public:
    /// The field a show operation writes before Init (read back in Init).
    std::string Message;
    /// What Init saw in Message.
    std::string MessageAtInit;
    int Inits = 0;
    int Hides = 0;
    Button* CloseButton = nullptr;

    void Init(std::function<void()> onComplete) override {
        ++Inits;
        MessageAtInit = Message;
        Callback = std::move(onComplete);
    }
    void OnHide() override { ++Hides; }
    void Awake() override {
        if (CloseButton) _closeClicked = CloseButton->OnClick.Subscribe([this] { Close(); });
    }

    /// A panel in the middle of the screen with a close button in its corner.
    static void Build(Node& root, bool closeOnClickDark) {
        root.AddComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, {700.0f, 500.0f});
        root.AddComponent<CanvasGroup>();
        auto* popup = root.AddComponent<ProbePopup>();
        popup->CloseOnClickDark = closeOnClickDark;
        Image& panel = UiFactory::Panel(root, root.Name() + "Panel", {0.5f, 0.5f}, {700.0f, 500.0f}, {},
                                        UiPalette::Panel, UiPalette::CornerRadius);
        panel.RaycastTarget = true;
        popup->CloseButton =
            &UiFactory::LabelButton(panel.GetNode(), root.Name() + "Close", "Close", {0.5f, 0.0f}, {300.0f, 110.0f},
                                    {0.0f, 90.0f}, UiPalette::Accent, UiPalette::ButtonText);
    }

private:
    Subscription _closeClicked;
};

/// A popup controller on a registry node kept across scenes, over an empty scene, with the
/// event system so that taps reach the popups and the backdrop. Templates "A" and "B" close on
/// a backdrop tap, "Sticky" does not.
class PopupSceneFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override {
        NumberFormat::SetCurrent(NumberFormat::Invariant());
        AppSettings::ScreenWidth = 1080;
        AppSettings::ScreenHeight = 1920;
        _engine.AddSystem(_events);
        Node* registry = _engine.Scenes().PersistentScene().CreateNode("Registry");
        Popups = &PWPopupController::Create(*registry);
        Context.Popups = Popups;
        UseContext();
        Popups->SetBreadcrumbs([this](const std::string& line) { Breadcrumbs.push_back(line); });
        Popups->SetTemplate("A", [](Node& root) { ProbePopup::Build(root, true); });
        Popups->SetTemplate("B", [](Node& root) { ProbePopup::Build(root, true); });
        Popups->SetTemplate("Sticky", [](Node& root) { ProbePopup::Build(root, false); });
        _engine.Scenes().RegisterScene("Empty", [](Scene&) {});
        _engine.Scenes().LoadScene("Empty");
        Frames(1);
    }

    void TearDown() override { _engine.RemoveSystem(_events); }

    /// Registers the game's popups again, built with the controllers a test put in Context.
    void UseContext() { PopupTemplates::RegisterDefaults(*Popups, Context); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) _engine.Tick(FRAME);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }

    ProbePopup* Active() const { return dynamic_cast<ProbePopup*>(Popups->ActivePopup()); }
    Node& Dark() const { return Popups->DarkImage->GetNode(); }
    bool Shown(const std::string& name) { return UiQuery::FindShown(_engine.Scenes(), name) != nullptr; }
    /// Taps a shown element as the automation does, then runs the frame that handles it.
    void TapShown(const std::string& name) {
        Node* node = UiQuery::FindShown(_engine.Scenes(), name);
        ASSERT_NE(node, nullptr) << name << " is not shown";
        UiQuery::Tap(*node);
        Frames(1);
    }
    /// Taps the backdrop away from any popup (the top of the screen).
    void TapBackdrop() {
        UiQuery::TapAt({540.0f, 100.0f});
        Frames(1);
    }
    /// Live children of the popup canvas, in drawing order.
    std::vector<std::string> CanvasChildren() const {
        std::vector<std::string> names;
        for (const auto& child : Popups->PopupCanvas->Children())
            if (!child->IsDestroyed() && child->ActiveSelf()) names.push_back(child->Name());
        return names;
    }
    int LiveCount(const std::string& name) const {
        int count = 0;
        for (const auto& child : Popups->PopupCanvas->Children())
            if (!child->IsDestroyed() && child->Name() == name) ++count;
        return count;
    }

    Engine _engine{1};
    EventSystem _events;
    PWPopupController* Popups = nullptr;
    /// What the game's popups are built with: the fixture's popup controller and what a test adds.
    GameContext Context;
    std::vector<std::string> Breadcrumbs;
};

}  // namespace ringfort
