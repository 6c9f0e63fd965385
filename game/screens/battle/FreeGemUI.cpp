/*
 * Offers a spinning gem over the battle a limited number of times and pays a reward when it is
 * tapped. Init starts a check that runs once a second; when the wait is over, Check calls ShowGem,
 * and Update turns the gem. A tap runs Claim, which hides the gem, restarts the wait, pays and
 * sends a reward text towards the gem counter. The flag _gemActive links these steps: ShowGem sets
 * it and Claim clears it, so no second gem appears while one is waiting.
 */
#include "game/screens/battle/FreeGemUI.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {
constexpr float GEM_SIDE = 150.0f;
// The gem shows somewhere over the arena, clear of the panels above and below.
constexpr float AREA_HALF_WIDTH = 360.0f;
// Heights are measured from the canvas centre, so the area runs from 150 below it to 350 above.
constexpr float AREA_LOW_Y = -150.0f;
constexpr float AREA_HIGH_Y = 350.0f;
// The battle's gem counter, from the centre of the canvas.
constexpr Vec2 GEM_COUNTER_POSITION{238.0f, 890.0f};
}  // namespace

FreeGemUI& FreeGemUI::Build(Node& parent, UserController* users) {
    Node* node = parent.CreateChild("FreeGemUI");
    node->AddComponent<RectTransform>()->SetStretch();
    auto* ui = node->AddComponent<FreeGemUI>();
    ui->_userController = users;
    Button& gem = UiFactory::IconButton(*node, "FloatingGem", IconId::Gem, {0.5f, 0.5f}, GEM_SIDE, {},
                                        Color{0, 0, 0, 0}, UiPalette::Gem);
    gem.GetNode().SetActive(false);
    ui->Gem = &gem;
    ui->RewardText = &UiFactory::Label(*node, "FloatingGemRewardText", "", {0.5f, 0.5f}, {300, 80}, {},
                                       UiPalette::HeadingSize, UiPalette::Gem, true);
    ui->RewardText->IconSet = {IconId::Gem};
    ui->RewardText->GetNode().SetActive(false);
    return *ui;
}

void FreeGemUI::Init(GameController&) {
    if (Gem) _clicked = Gem->OnClick.Subscribe([this] { Claim(); });
    _showCount = 0;
    // The first gem has its own delay; later waits are set by Claim and count from the tap, not
    // from when the gem appeared.
    _nextShowTime = Time::RealtimeSinceStartup() + InitialShowDelay;
    _check = Scheduler::Main().Every(
        1.0, [this] { Check(); }, &GetNode());
}

void FreeGemUI::OnDestroy() {
    if (_check) Scheduler::Main().Cancel(_check);
    // The sequence animates the text node and its callback holds a reference to it, so it must not
    // outlive this component.
    if (_textSequence) _textSequence->Kill();
}

void FreeGemUI::Check() {
    // Because this runs once a second, a gem can show up to about a second after it is due.
    if (Time::RealtimeSinceStartup() >= _nextShowTime && !_gemActive && _showCount < MaxShowsPerRun) ShowGem();
}

void FreeGemUI::ShowGem() {
    _gemActive = true;
    // Counted when shown, not when claimed, so an ignored gem uses up one of the run's shows.
    ++_showCount;
    if (!Gem) return;
    Node& gem = Gem->GetNode();
    gem.SetLocalRotation(0.0f);
    if (auto* rect = gem.GetComponent<RectTransform>())
        rect->AnchoredPosition = {Random::Range(-AREA_HALF_WIDTH, AREA_HALF_WIDTH),
                                  Random::Range(AREA_LOW_Y, AREA_HIGH_Y)};
    gem.SetActive(true);
    if (RewardText) RewardText->GetNode().SetActive(false);
}

void FreeGemUI::Update() {
    if (!_gemActive || !Gem) return;
    Node& gem = Gem->GetNode();
    gem.SetLocalRotation(gem.LocalRotation() + RotationSpeed * Time::DeltaTime());
}

void FreeGemUI::Claim() {
    // Clearing the flag before paying makes a repeated click on the same gem pay nothing.
    if (!_gemActive) return;
    _gemActive = false;
    if (Gem) Gem->GetNode().SetActive(false);
    _nextShowTime = Time::RealtimeSinceStartup() + SubsequentShowInterval;
    // Paid at the tap, so leaving the battle during the flight loses nothing.
    if (_userController) {
        if (User* user = _userController->GetUser()) _userController->SetGem(user->Gem + GemRewardAmount);
        _userController->SaveUser();
    }
    PlayRewardText();
}

void FreeGemUI::PlayRewardText() {
    if (!RewardText || !Gem) return;
    Node& text = RewardText->GetNode();
    auto* rect = text.GetComponent<RectTransform>();
    auto* gemRect = Gem->GetNode().GetComponent<RectTransform>();
    if (!rect || !gemRect) return;
    RewardText->SetText("+" + std::to_string(GemRewardAmount) + " <sprite=0>");
    // Gem and text share a parent and a centre anchor, so the position can be copied as it is.
    rect->AnchoredPosition = gemRect->AnchoredPosition;
    // Shrunk to nothing before being activated, so the text does not flash at its old size.
    text.SetLocalScale({0.0f, 0.0f});
    text.SetActive(true);
    Vec2 target = GEM_COUNTER_POSITION;
    // Two sequences would otherwise pull the same node's scale and position in different
    // directions.
    if (_textSequence) _textSequence->Kill();
    auto sequence = Sequence::Create();
    sequence->Append(NodeTweens::Scale(text, 1.6f, TextScaleUpDuration));
    sequence->Append(NodeTweens::Scale(text, 0.8f, TextScaleDownDuration));
    // Insert takes a time from the start of the sequence. If growing took 0.3 seconds and moving
    // 0.5, shrinking and moving would both start at 0.3 and the fade at 0.8.
    sequence->Insert(TextScaleUpDuration, UiTweens::AnchorPosition(*rect, target, TextMoveDuration));
    sequence->Insert(TextScaleUpDuration + TextMoveDuration,
                     UiTweens::Fade(*RewardText, 0.0f, LastTextScaleDownDuration));
    sequence->OnComplete([&text] { text.SetActive(false); });
    _textSequence = sequence;
}

}  // namespace ringfort
