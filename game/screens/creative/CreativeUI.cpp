/*
 * Builds and runs an overlay with a row of unit buttons, a cash display and a hand image that
 * follows the pointer. The CreativeController's switches decide which of these parts are used.
 * Awake fills in controllers that are still unset and SetSources replaces them all; either has to
 * happen before Init, which passes them on to the buttons it creates. Update does nothing until
 * Init has run, then handles automatic cash, the hand and the pause key.
 */
#include "game/screens/creative/CreativeUI.h"

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/systems/battle/GameController.h"
#include "game/rules/economy/Methods.h"
#include "game/systems/battle/RunController.h"
#include "game/systems/creative/CreativeController.h"
#include "game/screens/creative/CreativeUpgradeButtonUI.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

constexpr float HAND_SIZE = 150.0f;
constexpr float HAND_FADE_TIME = 0.3f;
constexpr float HAND_PRESSED_SCALE = 0.8f;
constexpr float TAP_TIME = 0.1f;
// An even number of yoyo loops ends where it began: 6 loops of 0.1 seconds are three taps out and
// back in 0.6 seconds.
constexpr int TAP_LOOPS = 6;
constexpr Vec2 TAP_OFFSET{92.0f, -63.0f};

Node& Stretched(Node& parent, const std::string& name) {
    Node* node = parent.CreateChild(name);
    node->AddComponent<RectTransform>()->SetStretch();
    return *node;
}

}  // namespace

CreativeUI& CreativeUI::Build(Node& parent) {
    Node& root = Stretched(parent, "CreativeUI");
    auto* ui = root.AddComponent<CreativeUI>();
    Node* buttons = root.CreateChild("ButtonsContainer");
    buttons->AddComponent<RectTransform>()->SetAnchor({0.5f, 0.0f}, {1000.0f, 170.0f}, {0.0f, 780.0f});
    auto* row = buttons->AddComponent<HorizontalLayout>();
    row->Spacing = 20.0f;
    ui->ButtonsContainer = buttons;
    Image& cash =
        UiFactory::Panel(root, "CashGroup", {0.5f, 0.0f}, {420.0f, 96.0f}, {0.0f, 960.0f}, UiPalette::Panel, 48.0f);
    ui->CashGroup = &cash.GetNode();
    ui->CashText = &UiFactory::Label(cash.GetNode(), "CreativeCashText", "$0", {0.5f, 0.5f}, {380.0f, 80.0f}, {},
                                     UiPalette::HeadingSize, UiPalette::Cash, true);
    ui->HandParent = &Stretched(root, "HandParent");
    // The hand follows the pointer; its image moves within it for the tap.
    ui->Hand = ui->HandParent->CreateChild("Hand");
    // Anchored at the parent's {0, 0} corner, as FollowPointer writes the pointer's canvas point
    // straight into AnchoredPosition.
    ui->Hand->AddComponent<RectTransform>()->SetAnchor({0.0f, 0.0f}, {HAND_SIZE, HAND_SIZE});
    Image& hand = UiFactory::Panel(*ui->Hand, "HandImage", {0.5f, 0.5f}, {HAND_SIZE, HAND_SIZE}, {}, UiPalette::Text,
                                   HAND_SIZE * 0.5f);
    hand.OutlineWidth = 8.0f;
    hand.OutlineColour = UiPalette::BackgroundDeep;
    // The hand lies under the pointer, so as a raycast target it would catch the presses meant for
    // the buttons.
    hand.RaycastTarget = false;
    ui->HandImage = &hand;
    return *ui;
}

// Fills only the pointers that are still null, so controllers given earlier through SetSources
// stay. The run and spawn controllers come from the game controller.
void CreativeUI::Awake() {
    if (!_creativeController) _creativeController = CreativeController::Instance;
    if (!_gameController) _gameController = GameController::Instance;
    if (_gameController) {
        if (!_runController) _runController = _gameController->RunController;
        if (!_spawnController) _spawnController = _gameController->SpawnController;
    }
    // The event belongs to the class and not to one controller, and the handler holds this, so
    // OnDestroy has to end the subscription.
    _cashChanged = RunController::CashChanged.Subscribe([this] { OnCashChanged(); });
    // With fading on, the hand starts invisible and first appears when FadeHand answers a press.
    if (_creativeController && _creativeController->IsHandFadeEnabled() && HandImage) HandImage->Colour.a = 0.0f;
}

void CreativeUI::OnDestroy() {
    _cashChanged.Reset();
    if (_tapSequence) _tapSequence->Kill();
    if (_fadeSequence) _fadeSequence->Kill();
}

// Overwrites all four pointers, with null too, unlike Awake.
void CreativeUI::SetSources(CreativeController* creative, GameController* game, RunController* run,
                            SpawnController* spawner) {
    _creativeController = creative;
    _gameController = game;
    _runController = run;
    _spawnController = spawner;
    // Repeated from Awake, which may have run with no controller or with one whose fade was off.
    if (_creativeController && _creativeController->IsHandFadeEnabled() && HandImage) HandImage->Colour.a = 0.0f;
}

// Meant to be called once, as each call adds another set of buttons to the row.
void CreativeUI::Init() {
    _isInitialized = true;
    if (!_creativeController) return;
    if (_creativeController->IsButtonsEnabled() && ButtonsContainer) {
        const auto& ids = _creativeController->ButtonUnitIds;
        for (size_t i = 0; i < ids.size(); ++i) {
            // Names count from 1 but the index given to SetData counts from 0, so the first unit
            // gets the name suffix 1 and index 0.
            auto& button =
                CreativeUpgradeButtonUI::Build(*ButtonsContainer, ButtonTemplateName + std::to_string(i + 1));
            button.SetSources(_runController, _spawnController, _creativeController);
            button.SetData(ids[i], static_cast<int>(i));
        }
    }
    if (HandParent) HandParent->SetActive(_creativeController->IsHandEnabled());
    if (CashGroup) CashGroup->SetActive(_creativeController->IsCreativeCashEnabled());
    // Shows the current cash at once; otherwise the label would keep its "$0" until the first
    // change.
    OnCashChanged();
}

void CreativeUI::Update() {
    if (!_isInitialized || !_creativeController) return;
    if (_creativeController->IsAutoGoldEnabled()) AddAutoCash();
    if (_creativeController->IsHandEnabled()) FollowPointer();
    if (Input::GetKeyDown(Key::P)) TogglePause();
}

// Adds up frame times and pays at most once a frame, then counts from 0 again. With an
// AutoGoldTime of 1 and frames of 0.3 seconds, the payment comes on the fourth frame, at 1.2.
void CreativeUI::AddAutoCash() {
    _autoCashTime += Time::DeltaTime();
    if (_autoCashTime < _creativeController->AutoGoldTime) return;
    _autoCashTime = 0.0f;
    if (_runController) _runController->SetCash(_runController->Cash + BigNumber(_creativeController->AutoGold));
}

void CreativeUI::FollowPointer() {
    if (Hand) Hand->GetComponent<RectTransform>()->AnchoredPosition = Canvas::ScreenToCanvas(Input::PointerPosition());
    bool pressed = Input::PointerPressedThisFrame();
    // The T key taps without a press and does not depend on the particle switch.
    if ((pressed && _creativeController->IsHandParticleEnabled()) || Input::GetKeyDown(Key::T)) Tap();
    if (!_creativeController->IsHandFadeEnabled()) return;
    if (pressed)
        FadeHand(true);
    else if (Input::PointerReleasedThisFrame())
        FadeHand(false);
}

// A tap is ignored while one is playing. The target is the image's current position plus
// TAP_OFFSET, so a start in mid-move would take a displaced point as the resting place.
void CreativeUI::Tap() {
    if (!HandImage || IsTapPlaying()) return;
    Node& hand = HandImage->GetNode();
    auto sequence = Sequence::Create();
    sequence->Append(NodeTweens::RotateLocal(hand, 10.0f, TAP_TIME));
    sequence->Join(NodeTweens::Scale(hand, 0.95f, TAP_TIME));
    auto* rect = hand.GetComponent<RectTransform>();
    sequence->Join(UiTweens::AnchorPosition(*rect, rect->AnchoredPosition + TAP_OFFSET, TAP_TIME));
    sequence->SetLoops(TAP_LOOPS, LoopType::Yoyo);
    _tapSequence = sequence;
}

// A fade still running is killed first, so that quick presses and releases don't leave two
// sequences pulling the image's alpha and scale in opposite directions.
void CreativeUI::FadeHand(bool pressed) {
    if (!HandImage) return;
    if (_fadeSequence && _fadeSequence->IsActive()) _fadeSequence->Kill(true);
    auto sequence = Sequence::Create();
    sequence->Append(UiTweens::Fade(*HandImage, pressed ? 1.0f : 0.0f, HAND_FADE_TIME));
    sequence->Join(NodeTweens::Scale(HandImage->GetNode(), pressed ? HAND_PRESSED_SCALE : 1.0f, HAND_FADE_TIME));
    _fadeSequence = sequence;
}

// The pause state is kept here, so each press of P sends the opposite of the last one.
void CreativeUI::TogglePause() {
    _isPaused = !_isPaused;
    if (_gameController) _gameController->PauseGame(_isPaused);
}

// The event carries no amount, so the cash is read from the run controller; without one the label
// keeps its text.
void CreativeUI::OnCashChanged() {
    if (CashText && _runController) CashText->SetText("$" + Methods::Notate(_runController->Cash, 2));
}

}  // namespace ringfort
