/*
 * Assembles the battle scene in order: camera, the root node with the run's controllers, arena,
 * background, then canvas and battle screen. GameController is the hub, and its fields are filled
 * as the parts appear. Later steps read those fields, so moving a block up can hand over a pointer
 * that is still null.
 */
#include "game/shell/GameplaySceneBuilder.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/systems/battle/CameraController.h"
#include "game/systems/battle/DeathBursts.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/LevelController.h"
#include "game/systems/battle/PhysicsController.h"
#include "game/systems/battle/PoolController.h"
#include "game/systems/battle/SpawnController.h"
#include "game/screens/battle/ArenaFloorView.h"
#include "game/screens/battle/BackgroundMaterial.h"
#include "game/screens/battle/BattleBatterySaver.h"
#include "game/screens/research/ResearchFinishedToast.h"
#include "game/screens/battle/GameplayUI.h"
#include "game/screens/battle/ZoomOverTime.h"
#include "game/systems/economy/EconomyController.h"
#include "game/systems/battle/BattleIncomeRecorder.h"
#include "game/systems/battle/RunController.h"
#include "game/screens/online/TournamentButtonUI.h"
#include "game/systems/battle/TournamentAttemptController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"
#include "game/systems/ads/EventRunController.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/GameContext.h"

namespace ringfort {

namespace {

// Offsets from the anchor the button uses on the battle screen: negative x goes left, negative y
// goes down.
constexpr Vec2 TOURNAMENT_BUTTON_POSITION{-80.0f, -380.0f};

void BuildBackground(Scene& scene, const GameContext& context) {
    Node* background = scene.CreateNode("Background");
    auto* zoom = background->AddComponent<ZoomOverTime>();
    // Without a user controller the zoom gets a null profile.
    zoom->Profile = context.Users ? context.Users->GetUser() : nullptr;
    Color rings = UiPalette::PanelLight;
    // The palette colour was copied, so only these rings become see-through.
    rings.a = 0.35f;
    zoom->Material = &BackgroundMaterial::Build(*background, rings);
    auto* saver = background->AddComponent<BattleBatterySaver>();
    saver->SetSettings(context.Settings);
    saver->Background = zoom;
    // Reads the material's node through zoom, so the material has to be built and assigned first.
    saver->BackgroundRings = &zoom->Material->GetNode();
}

}  // namespace

void GameplaySceneBuilder::Build(Scene& scene, const GameContext& context) {
    Node* cameraNode = scene.CreateNode("MainCamera");
    auto* camera = cameraNode->AddComponent<Camera>();
    // The arena and its rim fit between the status line on top and the upgrade pages below.
    camera->OrthographicSize = CAMERA_SIZE;
    // With half a height of 11 and a centre at -2.1, the view spans world y from -13.1 to 8.9.
    // Height 0 therefore appears above the middle of the screen, which leaves more room below the
    // arena.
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
    // Set before the toast below, whose sources are made from this economy.
    game->EconomyController = &UiFactory::SceneEconomy(*root, context);
    game->CameraController = cameraController;
    game->SpawnController = root->AddComponent<SpawnController>();
    game->LevelController = root->AddComponent<LevelController>();
    root->AddComponent<ResearchFinishedToast>()->SetSources(MenuPageSources::From(context, game->EconomyController));
    // Copies the pointer stored two lines above, so the level controller must be added first.
    root->AddComponent<EventRunController>()->LevelController = game->LevelController;
    // Kept in a local because the tournament button at the end needs this same attempt.
    auto* attempt = root->AddComponent<TournamentAttemptController>();
    root->AddComponent<BattleIncomeRecorder>();

    Node* arena = scene.CreateNode("Arena");
    // The floor's radius is the enemies' spawn distance, so the drawn edge matches where they
    // appear. It is read once here; a later change of the distance does not reach the floor
    // through this line.
    arena->AddComponent<ArenaFloorView>()->Radius = game->SpawnController->EnemySpawnDistance;
    scene.CreateNode("DeathBursts")->AddComponent<DeathBursts>();

    BuildBackground(scene, context);
    Node& canvas = UiFactory::Canvas(scene, "GameplayCanvas");
    GameplayUI& hud = GameplayUI::Build(canvas, context);
    game->GameplayUI = &hud;
    // Under the health panel, at the arena's top-right corner.
    TournamentButtonUI::Build(hud.GetNode(), TOURNAMENT_BUTTON_POSITION, *attempt, context.Popups);
}

}  // namespace ringfort
