#pragma once

namespace ringfort {

/// What the menu's tournament button offers.
enum class TournamentButtonState { Inactive = 0, Active = 1, Join = 2, Claim = 3 };

}  // namespace ringfort
