/*
 * Carries the menu's introduction steps from start to reward. Init picks a step from the profile,
 * and StartTutorial dims the main page and raises ActivateTutorial, which this controller also
 * hears to start the hand on that step's tab. Awake must therefore run before Init, or the hand
 * stays still. When OnTabReached reports the right tab, the hand stops and the gift popup is
 * requested; the popup's completion event then leads to FinishTutorial, which raises the stored
 * level.
 */
#include "game/screens/menu/TutorialController.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/GameContext.h"
#include "game/screens/menu/MenuSceneController.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/PagesEnum.h"
#include "game/screens/menu/TabBarUI.h"
#include "game/screens/widgets/TabElementUI.h"
#include "game/screens/menu/TutorialHandUI.h"
#include "game/screens/menu/TutorialRewardPopup.h"

namespace ringfort {

namespace {

constexpr Color BLOCKER_COLOUR{0.0f, 0.0f, 0.0f, 0.6f};

Node& BuildBlocker(Node& mainPage) {
    Node* node = mainPage.CreateChild("TutorialMainPageBlocker");
    node->AddComponent<RectTransform>()->SetStretch();
    auto* dim = node->AddComponent<Image>();
    dim->Colour = BLOCKER_COLOUR;
    dim->RaycastTarget = true;  // the main page waits until the step is done
    node->SetActive(false);
    return *node;
}

}  // namespace

TutorialController& TutorialController::Build(Node& node, Node& mainPage, TabBarUI& tabBar,
                                              const GameContext& context) {
    auto* controller = node.AddComponent<TutorialController>();
    controller->_userController = context.Users;
    controller->_byteBrewController = context.ByteBrew;
    controller->_popupController = context.Popups;
    controller->TutorialMainPageBlocker = &BuildBlocker(mainPage);
    // Each tab keeps the hand's node, not its component, so HandOn has to fetch the TutorialHandUI
    // from it again.
    for (TabElementUI* tab : tabBar.Tabs) tab->TutorialHand = &TutorialHandUI::Build(tab->GetNode()).GetNode();
    return *controller;
}

int TutorialController::TabOf(ringfort::TutorialType step) {
    switch (step) {
        case TutorialType::Workshop:
            return static_cast<int>(PagesEnum::WorkshopPage);
        case TutorialType::Cards:
            return static_cast<int>(PagesEnum::CardsPage);
        case TutorialType::Research:
            return static_cast<int>(PagesEnum::ResearchPage);
        case TutorialType::Count:
            break;
    }
    // Count is no real step. HandOn rejects -1 as out of range, so no hand is started for it.
    return -1;
}

void TutorialController::Awake() {
    _activate = ActivateTutorial.Subscribe([this](ringfort::TutorialType step) { OnActivateTutorial(step); });
    _rewardCompleted = TutorialRewardPopup::OnTutorialRewardCompleted.Subscribe(
        [this](TutorialPopupType type) { OnRewardCompleted(type); });
}

// Both hooks are static and outlive this component, and the handlers capture this, so the
// subscriptions must end here.
void TutorialController::OnDestroy() {
    _activate.Reset();
    _rewardCompleted.Reset();
}

void TutorialController::Init(MenuSceneController& menuSceneController) {
    _tabBar = menuSceneController.TabBarUI;
    ringfort::TutorialType step{};
    // At most one step starts per Init. Finishing a step does not choose the next one; that waits
    // for the next Init.
    if (IsEnabled() && ChooseStep(step)) StartTutorial(step);
}

bool TutorialController::IsEnabled() const { return _byteBrewController && _byteBrewController->IsTutorialEnabled; }

// The stored level counts finished steps and so names the next one. step may be written even when
// the result is false, so read it only after true. With the limits at 1 and 30, the cards step
// needs a second run (RunCount 1 fails, 2 passes), while a first-tier wave of exactly 30 is enough
// for research.
bool TutorialController::ChooseStep(ringfort::TutorialType& step) const {
    if (!_userController) return false;
    const User& user = *_userController->GetUser();
    switch (user.TutorialLevel) {
        case 0:
            step = TutorialType::Workshop;
            return true;
        case 1:
            step = TutorialType::Cards;
            return user.RunCount > CARDS_STEP_RUNS;
        case 2:
            step = TutorialType::Research;
            return !user.HighestWaves.empty() && user.HighestWaves.front() >= RESEARCH_STEP_WAVE;
        default:
            return false;
    }
}

void TutorialController::StartTutorial(ringfort::TutorialType step) {
    if (IsTutorialActive) return;
    IsTutorialActive = true;
    TutorialType = step;
    if (TutorialMainPageBlocker) {
        TutorialMainPageBlocker->SetActive(true);
        // The blocker was created at build time, so it moves behind no sibling added since and
        // covers the whole page.
        TutorialMainPageBlocker->SetAsLastSibling();
    }
    // Raised last, so that listeners already find the active flag and TutorialType set.
    ActivateTutorial.Raise(step);
}

TutorialHandUI* TutorialController::HandOn(int tab) const {
    // The tab bar is unknown until Init, and a step without a tab arrives here as -1; both give no
    // hand.
    if (!_tabBar || tab < 0 || tab >= static_cast<int>(_tabBar->Tabs.size())) return nullptr;
    Node* hand = _tabBar->Tabs[tab]->TutorialHand;
    return hand ? hand->GetComponent<TutorialHandUI>() : nullptr;
}

void TutorialController::OnActivateTutorial(ringfort::TutorialType step) {
    if (TutorialHandUI* hand = HandOn(TabOf(step))) hand->StartHandAnimation();
}

void TutorialController::OnTabReached(int tab) {
    // Other tabs are ignored and leave the step waiting, with its hand still bouncing.
    if (!IsEnabled() || !IsTutorialActive || tab != TabOf(TutorialType)) return;
    if (TutorialHandUI* hand = HandOn(tab)) hand->StopHandAnimation();
    // The cast relies on both enums giving the same number to the same step, for example Research
    // as 2 in each.
    if (_popupController) _popupController->ShowTutorialRewardPopup(static_cast<TutorialPopupType>(TutorialType));
}

void TutorialController::OnRewardCompleted(TutorialPopupType type) {
    if (!IsTutorialActive || static_cast<TutorialPopupType>(TutorialType) != type) return;
    FinishTutorial();
}

// Raising the level, say from 0 to 1, makes ChooseStep consider the cards step next time.
// TutorialType is left unchanged because the event and the analytics call still read it.
void TutorialController::FinishTutorial() {
    IsTutorialActive = false;
    if (_userController) ++_userController->GetUser()->TutorialLevel;
    if (TutorialMainPageBlocker) TutorialMainPageBlocker->SetActive(false);
    TutorialFinished.Raise(TutorialType);
    if (_byteBrewController) _byteBrewController->SendTutorialStepCompletedEvent(TutorialTypeName(TutorialType));
}

}  // namespace ringfort
