#include "game/analytics/AnalyticsController.h"

namespace ringfort {

void AnalyticsController::InitializeFirebase() { _initialized = true; }

}  // namespace ringfort
