#include "game/shell/GameScenes.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/CameraController.h"
#include "game/battle/GameController.h"
#include "game/battle/LevelController.h"
#include "game/battle/PhysicsController.h"
#include "game/battle/PoolController.h"
#include "game/battle/SpawnController.h"
#include "game/battle_ui/BattleStatusUI.h"
#include "game/economy/EconomyController.h"
#include "game/economy/RunController.h"
#include "game/economy/UpgradePagesUI.h"
#include "game/profile/UserController.h"
#include "game/shell/ControllerManager.h"
#include "game/shell/LoadingUI.h"
#include "game/shell/MenuSceneController.h"
#include "game/shell/StarterSceneController.h"
#include "game/ui/MainPageUI.h"
#include "game/ui/UiFactory.h"
#include "game/ui/UiPalette.h"

namespace ringfort {

namespace {

constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr Vec2 TOP{0.5f, 1.0f};

// The economy of a scene reads the profile and the data through the registry.
ringfort::EconomyController* AddEconomy(Node& node) {
    auto* economy = node.AddComponent<ringfort::EconomyController>();
    if (auto* registry = ControllerManager::Instance) {
        economy->SetGameResources(registry->GameResources);
        if (registry->UserController) economy->SetUser(registry->UserController->GetUser());
    }
    return economy;
}

}  // namespace

void GameScenes::Register(SceneManager& scenes) {
    scenes.RegisterScene(STARTER_SCENE, BuildStarterScene);
    scenes.RegisterScene(MENU_SCENE, BuildMenuScene);
    scenes.RegisterScene(GAMEPLAY_SCENE, BuildGameplayScene);
}

void GameScenes::BuildStarterScene(Scene& scene) {
    ControllerManager::Create(scene);

    Node& canvas = UiFactory::Canvas(scene, "StarterCanvas");
    UiFactory::Backdrop(canvas, "Splash", UiPalette::BackgroundDeep);
    UiFactory::Label(canvas, "TitleText", "RINGFORT", CENTRE, {1000, 200}, {0, 260}, UiPalette::TitleSize,
                     UiPalette::Accent, true);
    UiFactory::Label(canvas, "SubtitleText", "Hold the ring.", CENTRE, {1000, 80}, {0, 140}, UiPalette::BodySize,
                     UiPalette::TextMuted);
    Image& frame = UiFactory::Panel(canvas, "LoadingFrame", {0.5f, 0.3f}, {LoadingUI::BAR_WIDTH + 16, LoadingUI::BAR_HEIGHT + 16},
                                    {}, UiPalette::Panel, 14);
    Node* bar = frame.GetNode().CreateChild("LoadingBar");
    auto* barRect = bar->AddComponent<RectTransform>();
    barRect->AnchorMin = barRect->AnchorMax = {0.0f, 0.5f};
    barRect->Pivot = {0.0f, 0.5f};
    barRect->AnchoredPosition = {8.0f, 0.0f};
    barRect->SizeDelta = {0.0f, LoadingUI::BAR_HEIGHT};
    auto* barImage = bar->AddComponent<Image>();
    barImage->Colour = UiPalette::Accent;
    barImage->CornerRadius = 10;
    UiFactory::Label(canvas, "LoadingText", "Loading...", {0.5f, 0.3f}, {600, 60}, {0, -60}, UiPalette::SmallSize,
                     UiPalette::TextMuted);

    auto* loading = canvas.AddComponent<LoadingUI>();
    loading->LoadingBar = barRect;
    auto* starter = scene.CreateNode("StarterSceneController")->AddComponent<StarterSceneController>();
    starter->LoadingUI = loading;
}

void GameScenes::BuildMenuScene(Scene& scene) {
    Node* root = scene.CreateNode("MenuSceneController");
    auto* menu = root->AddComponent<MenuSceneController>();
    menu->EconomyController = AddEconomy(*root);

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

void GameScenes::BuildGameplayScene(Scene& scene) {
    Node* cameraNode = scene.CreateNode("MainCamera");
    auto* camera = cameraNode->AddComponent<Camera>();
    camera->OrthographicSize = 10.0f;  // the whole arena fits a portrait screen
    camera->BackgroundColour = UiPalette::BackgroundDeep;
    auto* cameraController = cameraNode->AddComponent<CameraController>();
    cameraController->Camera = camera;

    Node* root = scene.CreateNode("GameController");
    auto* game = root->AddComponent<GameController>();
    root->AddComponent<PhysicsWorld>();
    root->AddComponent<PhysicsController>();
    root->AddComponent<PoolController>();
    game->RunController = root->AddComponent<RunController>();
    game->EconomyController = AddEconomy(*root);
    game->CameraController = cameraController;
    game->SpawnController = root->AddComponent<SpawnController>();
    game->LevelController = root->AddComponent<LevelController>();

    Node* arena = scene.CreateNode("Arena");
    auto* rim = arena->AddComponent<ShapeRenderer>();
    rim->Shape = ShapeKind::Ring;
    rim->Radius = game->SpawnController->EnemySpawnDistance;
    rim->Thickness = 0.06f;
    rim->Colour = UiPalette::PanelLight;
    Node* base = scene.CreateNode("Base");
    auto* baseShape = base->AddComponent<ShapeRenderer>();
    baseShape->Radius = 0.6f;
    baseShape->Colour = UiPalette::Accent;
    baseShape->SortOrder = 1;

    Node& canvas = UiFactory::Canvas(scene, "GameplayCanvas");
    auto* status = canvas.AddComponent<BattleStatusUI>();
    status->Level = game->LevelController;
    status->Spawner = game->SpawnController;
    status->WaveText = &UiFactory::Label(canvas, "WaveText", "Wave 1", TOP, {1000, 100}, {0, -110},
                                         UiPalette::HeadingSize, UiPalette::Text, true);
    status->WaveTimeText = &UiFactory::Label(canvas, "WaveTimeText", "", TOP, {1000, 70}, {0, -190},
                                             UiPalette::BodySize, UiPalette::TextMuted);
    status->EnemiesText = &UiFactory::Label(canvas, "EnemiesText", "", TOP, {1000, 70}, {0, -260},
                                            UiPalette::BodySize, UiPalette::Danger);
    UpgradePagesUI::Build(canvas).Init(*game);
}

}  // namespace ringfort
