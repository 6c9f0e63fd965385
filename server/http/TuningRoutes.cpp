#include "server/http/TuningRoutes.h"

namespace backend {
namespace {

using nlohmann::json;

const char* const KEYS[] = {"EnemyHealthGrowth", "EnemyDamageGrowth", "EnemyHealthDifficulty", "EnemyDamageDifficulty",
                            "IsTutorialEnabled"};

// The game reads every value as text: numbers as written, switches as "1"/"0",
// difficulty curves as JSON text, and an absent curve as "".
std::string AsText(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
    if (value.is_null()) return "";
    return value.dump();
}

}  // namespace

TuningRoutes::TuningRoutes(const json& tuning) : _body(Entries(tuning).dump()) {}

json TuningRoutes::Entries(const json& tuning) {
    json entries = json::object();
    for (const char* key : KEYS) {
        auto it = tuning.find(key);
        if (it != tuning.end()) entries[key] = AsText(*it);
    }
    return {{"entries", entries}, {"state", "UPDATE"}};
}

void TuningRoutes::Register(RouteRegistrar& routes) {
    routes.Get(
        "/v1/remote-config", "remote-config",
        [this](const httplib::Request&, httplib::Response& res) {
            res.status = 200;
            res.set_content(_body, "application/json");
        },
        RouteRegistrar::Runs::OnEventLoop);
}

}  // namespace backend
