#pragma once

#include <string>

namespace ringfort {

/// The tutorial's steps, in the order the player meets them.
enum class TutorialType { Workshop = 0, Cards = 1, Research = 2, Count = 3 };

/// Which gift the tutorial reward popup shows; one per step, same order.
enum class TutorialPopupType { Workshop = 0, Cards = 1, Research = 2 };

/// The currency a tutorial gift pays in.
enum class RewardType { Crown = 0, Gem = 1 };

/// The member's name, as reported to analytics.
inline std::string TutorialTypeName(TutorialType type) {
    switch (type) {
        case TutorialType::Workshop:
            return "Workshop";
        case TutorialType::Cards:
            return "Cards";
        case TutorialType::Research:
            return "Research";
        case TutorialType::Count:
            return "Count";
    }
    return "";
}

}  // namespace ringfort
