#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace ringfort {

class Button;

/// The battle screen's tournament button: shows the standings, view-only.
class TournamentButtonUI : public Component {
public:
    Button* TournamentButton = nullptr;

    void OnTournamentButtonClicked();

    void Awake() override;
    void OnDestroy() override { _clicked = {}; }

private:
    Subscription _clicked;
};

}  // namespace ringfort
