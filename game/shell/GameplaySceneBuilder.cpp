#include "game/shell/GameplaySceneBuilder.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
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
#include "game/ui/UiFactory.h"
#include "game/ui/UiPalette.h"

namespace ringfort {

namespace {

constexpr Vec2 TOP{0.5f, 1.0f};

}  // namespace

void GameplaySceneBuilder::Build(Scene& scene) {
    Node* cameraNode = scene.CreateNode("MainCamera");
    auto* camera = cameraNode->AddComponent<Camera>();
    // The arena and its rim fit between the status line on top and the upgrade pages below.
    camera->OrthographicSize = CAMERA_SIZE;
    cameraNode->SetPosition({0.0f, CAMERA_Y});
    camera->BackgroundColour = UiPalette::BackgroundDeep;
    auto* cameraController = cameraNode->AddComponent<CameraController>();
    cameraController->Camera = camera;

    Node* root = scene.CreateNode("GameController");
    auto* game = root->AddComponent<GameController>();
    root->AddComponent<PhysicsWorld>();
    root->AddComponent<PhysicsController>();
    root->AddComponent<PoolController>();
    game->RunController = root->AddComponent<RunController>();
    game->EconomyController = &UiFactory::SceneEconomy(*root);
    game->CameraController = cameraController;
    game->SpawnController = root->AddComponent<SpawnController>();
    game->LevelController = root->AddComponent<LevelController>();

    Node* arena = scene.CreateNode("Arena");
    auto* rim = arena->AddComponent<ShapeRenderer>();
    rim->Shape = ShapeKind::Ring;
    rim->Radius = game->SpawnController->EnemySpawnDistance;
    rim->Thickness = 0.06f;
    rim->Colour = UiPalette::PanelLight;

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
