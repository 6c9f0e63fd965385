// An answer of the remote-config endpoint, taken by the backend service and read back by key.
#include "tests/fuzz/FuzzInput.h"

#include "engine/io/HttpResponse.h"
#include "services/BackendRemoteConfigService.h"

using namespace ringfort;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    BackendRemoteConfigService service("");  // offline: nothing is fetched, answers are handed in
    HttpResponse response;
    response.Ok = true;
    response.Status = 200;
    response.Body = std::string(fuzz::Text(data, size));
    if (!service.ReadEntries(response)) return 0;
    for (const char* key : {"EnemyDamageGrowth", "EnemyHealthGrowth", "IsTutorialEnabled", "EnemyDamageDifficulty",
                            "EnemyHealthDifficulty", ""})
        (void)service.GetValue(key, "fallback");
    return 0;
}
