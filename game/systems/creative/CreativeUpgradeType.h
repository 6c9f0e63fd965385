#pragma once

namespace ringfort {

/// Which of the creative overlay's buttons (its index); only the first spawns a unit.
enum class CreativeUpgradeType { Button1 = 0, Button2 = 1, Button3 = 2 };

}  // namespace ringfort
