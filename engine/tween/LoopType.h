#pragma once

namespace ringfort {

/// How a looping tween starts its next loop.
enum class LoopType {
    Restart,      ///< jumps back to the start value
    Yoyo,         ///< plays backwards, then forwards again
    Incremental,  ///< continues from the end value by the same change (value tweens only)
};

}  // namespace ringfort
