#include "game/shell/MenuSceneBuilder.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shell/MenuSceneController.h"
#include "game/ui/MainPageUI.h"
#include "game/ui/UiFactory.h"
#include "game/ui/UiPalette.h"

namespace ringfort {

namespace {

constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr Vec2 TOP{0.5f, 1.0f};

}  // namespace

void MenuSceneBuilder::Build(Scene& scene) {
    Node* root = scene.CreateNode("MenuSceneController");
    auto* menu = root->AddComponent<MenuSceneController>();
    menu->EconomyController = &UiFactory::SceneEconomy(*root);

    Node& canvas = UiFactory::Canvas(scene, "MenuCanvas");
    UiFactory::Backdrop(canvas, "MenuBackground", UiPalette::Background);
    UiFactory::Label(canvas, "PageTitleText", "BATTLE", TOP, {1000, 120}, {0, -120}, UiPalette::HeadingSize,
                     UiPalette::Text, true);
    Image& ring = UiFactory::Panel(canvas, "ArenaPreview", CENTRE, {560, 560}, {0, 160}, UiPalette::Panel, 280);
    ring.OutlineWidth = 10;
    ring.OutlineColour = UiPalette::Accent;
    auto* mainPage = canvas.CreateChild("MainPageUI")->AddComponent<MainPageUI>();
    Button& play = UiFactory::LabelButton(canvas, "PlayButton", "PLAY", {0.5f, 0.25f}, {520, 170}, {}, UiPalette::Accent,
                                          UiPalette::ButtonText);
    mainPage->PlayButton = &play;
    menu->MainPageUI = mainPage;
}

}  // namespace ringfort
