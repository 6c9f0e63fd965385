#include "game/shell/GameplaySceneBuilder.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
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
#include "game/battle_ui/BackgroundMaterial.h"
#include "game/battle_ui/BossUI.h"
#include "game/battle_ui/GameplayUI.h"
#include "game/battle_ui/HealthUI.h"
#include "game/battle_ui/WaveUI.h"
#include "game/battle_ui/ZoomOverTime.h"
#include "game/economy/EconomyController.h"
#include "game/economy/RunController.h"
#include "game/economy/UpgradePagesUI.h"
#include "game/ui/UiFactory.h"
#include "game/ui/UiPalette.h"

namespace ringfort {

namespace {

constexpr Vec2 TOP_LEFT{0.0f, 1.0f};
constexpr float MARGIN = 14.0f;
constexpr float TOP_BAR_HEIGHT = 104.0f;
constexpr float ROW_TOP = 118.0f;      // the wave and health panels start here below the top
constexpr float ROW_HEIGHT = 170.0f;
constexpr float BOSS_BAR_Y = -322.0f;  // under the panels, above the arena's rim
constexpr float BOSS_BAR_WIDTH = 760.0f;

Node& Stretched(Node& parent, const std::string& name) {
    Node* node = parent.CreateChild(name);
    node->AddComponent<RectTransform>()->SetStretch();
    return *node;
}

/// A rounded pill with a currency text in it; returns the text.
Text& CurrencyPill(Node& parent, const std::string& name, float x, float width, Color colour, IconId icon) {
    Image& pill = UiFactory::Panel(parent, name + "Pill", TOP_LEFT, {width, 84.0f}, {x + width * 0.5f, -60.0f},
                                   UiPalette::Panel, 42.0f);
    Text& text = UiFactory::Label(pill.GetNode(), name, "", {0.5f, 0.5f}, {width - 36.0f, 70.0f}, {},
                                  UiPalette::BodySize, colour, true);
    text.IconSet = {icon};
    text.AutoSize = true;
    return text;
}

void BuildTopBar(GameplayUI& ui, Node& canvas) {
    Node& bar = Stretched(canvas, "TopBarParent");
    ui.TopBarParent = &bar;
    ui.SettingsButton = &UiFactory::IconButton(bar, "SettingsButton", IconId::Gear, TOP_LEFT, 88.0f,
                                               {MARGIN + 50.0f, -60.0f}, UiPalette::PanelLight, UiPalette::Text);
    ui.CashText = &CurrencyPill(bar, "CashText", 124.0f, 340.0f, UiPalette::Cash, IconId::Cash);
    ui.CrownText = &CurrencyPill(bar, "CrownText", 476.0f, 290.0f, UiPalette::Accent, IconId::Crown);
    ui.GemText = &CurrencyPill(bar, "GemText", 778.0f, 288.0f, UiPalette::Gem, IconId::Gem);
}

void BuildHud(GameController& game, Node& canvas) {
    Node& root = Stretched(canvas, "GameplayUI");
    auto* ui = root.AddComponent<GameplayUI>();
    ui->DamageTextColor = UiPalette::Text;
    ui->CriticalDamageTextColor = UiPalette::Danger;
    ui->CrownTextColor = UiPalette::Accent;
    ui->CashTextColor = UiPalette::Cash;
    // Floating texts sit over the arena but under every panel.
    ui->AnimationTextParentTransform = &Stretched(root, "AnimationTextParent");
    Node& bottom = Stretched(root, "BottomMenuParent");
    ui->BottomMenuParent = &bottom;
    ui->UpgradePagesUI = &UpgradePagesUI::Build(bottom);
    BuildTopBar(*ui, root);
    float half = (Canvas::REFERENCE_WIDTH - 3.0f * MARGIN) * 0.5f;
    float rowY = -ROW_TOP - ROW_HEIGHT * 0.5f;
    ui->WaveUI = &WaveUI::Build(root, {0.0f, 1.0f}, {half, ROW_HEIGHT}, {MARGIN + half * 0.5f, rowY});
    ui->HealthUI = &HealthUI::Build(root, {1.0f, 1.0f}, {half, ROW_HEIGHT}, {-MARGIN - half * 0.5f, rowY});
    ui->BossUI = &BossUI::Build(root, BOSS_BAR_WIDTH, BOSS_BAR_Y);
    game.GameplayUI = ui;
}

void BuildBackground(Scene& scene) {
    Node* background = scene.CreateNode("Background");
    auto* zoom = background->AddComponent<ZoomOverTime>();
    Color rings = UiPalette::PanelLight;
    rings.a = 0.35f;
    zoom->Material = &BackgroundMaterial::Build(*background, rings);
}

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

    BuildBackground(scene);
    Node& canvas = UiFactory::Canvas(scene, "GameplayCanvas");
    BuildHud(*game, canvas);
}

}  // namespace ringfort
