#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/tween/Sequence.h"

namespace ringfort {

class RectTransform;

/// The loading bar of the first scene: it creeps towards full while start-up waits and jumps to
/// full when the game is ready.
class LoadingUI : public Component {
public:
    /// Full width and the height of the bar.
    static constexpr float BAR_WIDTH = 365.09f;
    static constexpr float BAR_HEIGHT = 38.42f;

    /// The rectangle whose width shows the progress.
    RectTransform* LoadingBar = nullptr;

    void Awake() override;
    void Start() override;

    /// The bar's fill (width / full width).
    float Fill() const;

private:
    void SetFill(float fill);
    void OnGameReady();

    SequencePtr _sequence;
    Subscription _gameReady;
};

}  // namespace ringfort
