#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <string>

namespace ringfort {

class CreativeController;
class GameController;
class Image;
class Node;
class RunController;
class SpawnController;
class Text;

/// The recording overlay of creative mode: unit buttons bought with cash, the run's cash, a
/// pointer hand following the finger, cash on a timer, and P to pause.
class CreativeUI : public Component {
public:
    Node* ButtonsContainer = nullptr;
    std::string ButtonTemplateName = "CreativeUpgradeButton";
    Text* CashText = nullptr;
    Node* CashGroup = nullptr;
    Image* HandImage = nullptr;
    Node* HandParent = nullptr;
    Node* Hand = nullptr;

    /// Builds the overlay over the whole battle screen.
    static CreativeUI& Build(Node& parent);

    /// Uses these in place of the battle's (headless scenes).
    void SetSources(CreativeController* creative, GameController* game, RunController* run, SpawnController* spawner);
    /// Creates the buttons and shows the parts creative mode asks for.
    void Init();

    bool IsPaused() const { return _isPaused; }
    bool IsTapPlaying() const { return _tapSequence && _tapSequence->IsActive(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AddAutoCash();
    void FollowPointer();
    void Tap();
    void FadeHand(bool pressed);
    void TogglePause();
    void OnCashChanged();

    CreativeController* _creativeController = nullptr;
    GameController* _gameController = nullptr;
    RunController* _runController = nullptr;
    SpawnController* _spawnController = nullptr;
    bool _isInitialized = false;
    float _autoCashTime = 0.0f;
    bool _isPaused = false;
    TweenPtr _tapSequence;
    TweenPtr _fadeSequence;
    Subscription _cashChanged;
};

}  // namespace ringfort
