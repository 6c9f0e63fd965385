#pragma once

#include "game/screens/widgets/PressButtonUI.h"

namespace ringfort {

/// Press feedback of a tab: its content stays down while the pointer is down or while the tab
/// cannot be pressed.
class TabButtonUI : public PressButtonUI {
public:
    void Update() override;
};

}  // namespace ringfort
