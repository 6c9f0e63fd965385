#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vec2.h"

namespace ringfort {

class Button;
class Node;
class PWPopupController;
class TournamentAttemptController;

/// The battle screen's tournament button: during a tournament attempt it shows the standings,
/// view-only, with the attempt's live wave; in an ordinary run it is hidden.
class TournamentButtonUI : public Component {
public:
    Button* TournamentButton = nullptr;

    /// Puts the button on parent at the given top-right offset; it shows while attempt says the
    /// run is a tournament attempt.
    static TournamentButtonUI& Build(Node& parent, Vec2 position, const TournamentAttemptController& attempt,
                                     PWPopupController* popups);

    void OnTournamentButtonClicked();

    void Awake() override;
    /// Shows the button exactly while the run is a tournament attempt.
    void Update() override;
    void OnDestroy() override { _clicked = {}; }

private:
    const TournamentAttemptController* _attempt = nullptr;
    PWPopupController* _popupController = nullptr;
    Subscription _clicked;
};

}  // namespace ringfort
