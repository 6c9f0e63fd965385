#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "game/screens/menu/TutorialType.h"

namespace ringfort {

class ByteBrewController;
struct GameContext;
class MenuSceneController;
class Node;
class PWPopupController;
class TabBarUI;
class TutorialHandUI;
class UserController;

/// Introduces the workshop, cards and research pages one at a time, each at the first menu
/// visit the player qualifies for it: dims the main page, points a hand at the page's tab, and
/// finishes the step when the gift popup that tab opens has closed.
class TutorialController : public Component {
public:
    /// Best first-tier wave that starts the research step.
    static constexpr int RESEARCH_STEP_WAVE = 30;
    /// Runs after which the cards step starts.
    static constexpr int CARDS_STEP_RUNS = 1;

    /// Raised when a step starts (the tab bar's hand follows it).
    static inline thread_local Hook<ringfort::TutorialType> ActivateTutorial;
    /// Raised when a step completes.
    static inline thread_local Hook<ringfort::TutorialType> TutorialFinished;

    /// Dims the main page while a step runs.
    Node* TutorialMainPageBlocker = nullptr;
    /// The active step (meaningful while IsTutorialActive).
    ringfort::TutorialType TutorialType = ringfort::TutorialType::Workshop;
    bool IsTutorialActive = false;

    /// Makes the controller on node, its blocker over mainPage and one hand inside each tab.
    static TutorialController& Build(Node& node, Node& mainPage, TabBarUI& tabBar, const GameContext& context);

    /// The tab a step points at.
    static int TabOf(ringfort::TutorialType step);

    void Awake() override;
    void OnDestroy() override;

    /// Starts the step the profile qualifies for, if any and the tutorial is on.
    void Init(MenuSceneController& menuSceneController);
    /// Starts a step unless one is active already.
    void StartTutorial(ringfort::TutorialType step);
    /// The tab bar is opening a tab: the active step's tab opens its gift popup.
    void OnTabReached(int tab);

private:
    bool IsEnabled() const;
    bool ChooseStep(ringfort::TutorialType& step) const;
    TutorialHandUI* HandOn(int tab) const;
    void OnActivateTutorial(ringfort::TutorialType step);
    void OnRewardCompleted(TutorialPopupType type);
    void FinishTutorial();

    TabBarUI* _tabBar = nullptr;
    UserController* _userController = nullptr;
    ByteBrewController* _byteBrewController = nullptr;
    PWPopupController* _popupController = nullptr;
    Subscription _activate;
    Subscription _rewardCompleted;
};

}  // namespace ringfort
