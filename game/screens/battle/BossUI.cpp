/*
 * Asks the spawner for a boss on each update and shows its health as a bar with text. Build
 * creates the bar hidden; a spawner then has to arrive through Init or SetSources, and until one
 * does Update returns at once. Update switches the container on and off and passes the health to
 * Show, which touches the widgets only when a number has changed.
 */
#include "game/screens/battle/BossUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/systems/battle/Character.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/SpawnController.h"
#include "game/rules/economy/Methods.h"
#include "game/systems/creative/CreativeController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

constexpr float BAR_HEIGHT = 64.0f;
constexpr float PADDING = 6.0f;

}  // namespace

BossUI& BossUI::Build(Node& parent, float width, float y, CreativeController* creative) {
    Node* node = parent.CreateChild("BossUI");
    node->AddComponent<RectTransform>()->SetStretch();
    auto* ui = node->AddComponent<BossUI>();
    ui->_creativeController = creative;
    Image& bar = UiFactory::Bar(*node, "BossContainer", {0.5f, 1.0f}, {width, BAR_HEIGHT}, {0.0f, y},
                                UiPalette::BackgroundDeep, UiPalette::Danger, PADDING);
    // The returned image is the fill that shrinks; its parent is the frame that gets outlined,
    // labelled and hidden as a whole.
    Node& container = *bar.GetNode().Parent();
    ui->Container = &container;
    ui->HealthRectTransform = bar.GetNode().GetComponent<RectTransform>();
    // A width of 800 leaves 800 - 2 * 6 = 788 for a full bar.
    ui->HealthRectTransformMaxWidth = width - 2.0f * PADDING;
    container.GetComponent<Image>()->OutlineWidth = 3.0f;
    container.GetComponent<Image>()->OutlineColour = UiPalette::Danger;
    ui->HealthText = &UiFactory::Label(container, "BossHealthText", "", {0.5f, 0.5f}, {width - 40.0f, BAR_HEIGHT}, {},
                                       UiPalette::SmallSize, UiPalette::Text, true);
    ui->HealthText->Shadow = true;
    container.SetActive(false);
    return *ui;
}

void BossUI::Init(GameController& gameController) {
    // A spawner already given through SetSources is kept.
    if (!_spawnController) _spawnController = gameController.SpawnController;
}

void BossUI::SetSources(SpawnController* spawner, CreativeController* creative) {
    _spawnController = spawner;
    _creativeController = creative;
}

void BossUI::Update() {
    if (!_spawnController || !Container) return;
    Character* boss = _spawnController->BossCharacter();
    if (boss) {
        // The creative switch is read only while the bar is hidden: it keeps a bar from appearing
        // but does not take down one already showing.
        if (!Container->ActiveSelf() && !(_creativeController && _creativeController->IsBossUIDisabled()))
            Container->SetActive(true);
        Show(boss->Health, boss->MaxHealth);
    } else if (Container->ActiveSelf()) {
        Container->SetActive(false);
    }
}

void BossUI::Show(const BigNumber& health, const BigNumber& maximum) {
    // Both remembered values start at -1, so the first boss's real numbers differ from them and
    // get drawn.
    if (health == _shownHealth && maximum == _shownMaximum) return;
    _shownHealth = health;
    _shownMaximum = maximum;
    if (HealthText) HealthText->SetText(Methods::Notate(health, 2) + " / " + Methods::Notate(maximum, 2));
    // The division happens in BigNumber and only the ratio becomes a float, so huge healths still
    // fit: 25 of 100 on a 788 wide bar gives 197. A maximum of zero skips the division and leaves
    // the width as it was.
    if (HealthRectTransform && maximum > BigNumber(0))
        HealthRectTransform->SizeDelta.x = HealthRectTransformMaxWidth * (health / maximum).ToFloat();
}

}  // namespace ringfort
