/*
 * Init sets the initialised flag and does nothing else.
 */
#include "game/monetisation/AdvertisementController.h"

namespace ringfort {

void AdvertisementController::Init() { _initialized = true; }

}  // namespace ringfort
