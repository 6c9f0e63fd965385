// The remote tuning end to end: a remote-config answer read by the service, the tuning values
// read by ByteBrewController, and the enemy scaling the economy computes from them.
#include "tests/fuzz/FuzzInput.h"

#include "engine/io/HttpResponse.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/systems/economy/EconomyController.h"
#include "services/BackendRemoteConfigService.h"

#include <climits>

using namespace ringfort;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    BackendRemoteConfigService service("");
    HttpResponse response;
    response.Ok = true;
    response.Status = 200;
    response.Body = std::string(fuzz::Text(data, size));
    if (!service.ReadEntries(response)) return 0;
    ByteBrewController tuning;
    tuning.SetServices(nullptr, &service, nullptr);
    tuning.OnRemoteConfigsUpdated();
    EconomyController economy;
    economy.SetTuningSource(&tuning);
    for (int wave : {0, 1, 2, 10, 99, 1000, 100000, INT_MAX - 1, INT_MAX}) {
        (void)economy.GetEnemyHealth(wave, 12.0f);
        (void)economy.GetEnemyDamage(wave, 3.0f);
    }
    return 0;
}
