#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vec2.h"

namespace ringfort {

class Button;
class Node;
class PWPopupController;

/// The battle page's button that opens the statistics.
class StatisticsButtonUI : public Component {
public:
    Button* StatisticsButton = nullptr;

    /// The button with its label, centred at position from anchor of parent.
    static StatisticsButtonUI& Build(Node& parent, Vec2 anchor, Vec2 position);
    /// Opens through popups in place of the registry's popup controller (tests).
    void SetSources(PWPopupController* popups) { _popupController = popups; }

    void Start() override;
    /// Opens the statistics popup.
    void OnStatisticsButtonClicked();

private:
    PWPopupController* _popupController = nullptr;
    Subscription _clicked;
};

}  // namespace ringfort
