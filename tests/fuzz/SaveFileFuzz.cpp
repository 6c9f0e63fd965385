// A profile file as it lies on disk: the save file's object, its "current_user" record read into
// a profile, and the property that what the profile writes reads back the same.
#include "tests/fuzz/FuzzInput.h"

#include "engine/io/Json.h"
#include "game/rules/profile/User.h"

using nlohmann::ordered_json;
using namespace ringfort;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    auto parsed = Json::Parse(fuzz::Text(data, size), "profile.save");
    if (!parsed.Ok || !parsed.Value.is_object()) return 0;
    auto found = parsed.Value.find("current_user");
    const ordered_json& record = found != parsed.Value.end() ? *found : parsed.Value;
    User user;
    if (!user.ReadJson(record)) return 0;
    ordered_json written = user.ToJson();
    auto reparsed = Json::Parse(Json::Dump(written), "written profile");
    if (!reparsed.Ok) fuzz::Broken("a written profile parses");
    User again;
    if (!again.ReadJson(reparsed.Value)) fuzz::Broken("a written profile reads back");
    if (again.ToJson() != written) fuzz::Broken("a written profile reads back unchanged");
    return 0;
}
