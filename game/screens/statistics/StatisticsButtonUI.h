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

    /// The button with its label, centred at position from anchor of parent; it opens the
    /// statistics through popups.
    static StatisticsButtonUI& Build(Node& parent, Vec2 anchor, Vec2 position, PWPopupController* popups);

    void Start() override;
    /// Opens the statistics popup.
    void OnStatisticsButtonClicked();

private:
    PWPopupController* _popupController = nullptr;
    Subscription _clicked;
};

}  // namespace ringfort
