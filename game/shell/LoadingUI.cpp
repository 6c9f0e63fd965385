/*
 * Drives the loading bar by its width, from a timed creep to a jump at GameReady.
 */
#include "game/shell/LoadingUI.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/StarterSceneController.h"

namespace ringfort {

void LoadingUI::Awake() {
    _gameReady = StarterSceneController::GameReady.Subscribe([this] { OnGameReady(); });
}

void LoadingUI::SetFill(float fill) { LoadingBar->SizeDelta = {fill * BAR_WIDTH, BAR_HEIGHT}; }

float LoadingUI::Fill() const { return LoadingBar->SizeDelta.x / BAR_WIDTH; }

void LoadingUI::Start() {
    SetFill(0.0f);
    auto setter = [this](float fill) { SetFill(fill); };
    _sequence = Sequence::Create();
    // The durations 2, 2 and 4 add up to 8, after which the bar waits at 0.99.
    _sequence->Append(Tween::Float(0.0f, 0.9f, 2.0f, setter))
        .Append(Tween::Float(0.9f, 0.95f, 2.0f, setter))
        .Append(Tween::Float(0.95f, 0.99f, 4.0f, setter));
    _sequence->SetOwner(&GetNode());
}

void LoadingUI::OnGameReady() {
    // Stopped first, or a running step would pull the full bar back.
    if (_sequence) _sequence->Kill();
    SetFill(1.0f);
}

}  // namespace ringfort
