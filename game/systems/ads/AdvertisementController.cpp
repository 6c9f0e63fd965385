#include "game/systems/ads/AdvertisementController.h"

namespace ringfort {

void AdvertisementController::Init() { _initialized = true; }

}  // namespace ringfort
