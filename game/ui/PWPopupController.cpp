/*
 * Appends each show request to _requests by name; a warning is stored as "Warning:" plus its
 * message and also printed to stderr.
 */
#include "game/ui/PWPopupController.h"

#include <cstdio>

namespace ringfort {

void PWPopupController::ShowEndGamePopup() { _requests.push_back("EndGamePopup"); }

void PWPopupController::ShowRateUsPopup() { _requests.push_back("RateUsPopup"); }

void PWPopupController::ShowWarning(const std::string& message) {
    _requests.push_back("Warning:" + message);
    std::fprintf(stderr, "warning: %s\n", message.c_str());
}

}  // namespace ringfort
