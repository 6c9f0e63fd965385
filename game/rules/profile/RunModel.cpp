#include "game/rules/profile/RunModel.h"

#include <charconv>

namespace ringfort {

namespace {

std::optional<BigNumber> ReadBig(const nlohmann::ordered_json& json, const char* field) {
    auto it = json.find(field);
    if (it == json.end()) return BigNumber(0);
    if (it->is_string()) return BigNumber::Parse(it->get<std::string>());
    if (it->is_number()) return BigNumber(it->get<double>());
    return std::nullopt;
}

}  // namespace

nlohmann::ordered_json RunModel::ToJson() const {
    nlohmann::ordered_json json;
    json["Level"] = Level;
    json["BaseHP"] = BaseHP.ToSaveString();
    nlohmann::ordered_json counts = nlohmann::ordered_json::object();
    for (const auto& [unitId, count] : UnitCounts) counts[std::to_string(unitId)] = count;
    json["UnitCounts"] = counts;
    json["Cash"] = Cash.ToSaveString();
    json["EarnedCrown"] = EarnedCrown.ToSaveString();
    nlohmann::ordered_json levels = nlohmann::ordered_json::object();
    for (const auto& [name, level] : *RunWorkshopUpgradeDataLevels) levels[name] = level;
    json["RunWorkshopUpgradeDataLevels"] = levels;
    return json;
}

std::shared_ptr<RunModel> RunModel::FromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object()) return nullptr;
    auto model = std::make_shared<RunModel>();
    if (auto it = json.find("Level"); it != json.end()) {
        if (!it->is_number_integer()) return nullptr;
        model->Level = it->get<int>();
    }
    auto baseHP = ReadBig(json, "BaseHP");
    auto cash = ReadBig(json, "Cash");
    auto earned = ReadBig(json, "EarnedCrown");
    if (!baseHP || !cash || !earned) return nullptr;
    model->BaseHP = *baseHP;
    model->Cash = *cash;
    model->EarnedCrown = *earned;
    if (auto it = json.find("UnitCounts"); it != json.end()) {
        if (!it->is_object()) return nullptr;
        for (const auto& [key, value] : it->items()) {
            int unitId = 0;
            auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), unitId);
            if (ec != std::errc() || end != key.data() + key.size() || !value.is_number_integer()) return nullptr;
            model->UnitCounts[unitId] = value.get<int>();
        }
    }
    if (auto it = json.find("RunWorkshopUpgradeDataLevels"); it != json.end()) {
        if (!it->is_object()) return nullptr;
        for (const auto& [name, value] : it->items()) {
            if (!value.is_number_integer()) return nullptr;
            (*model->RunWorkshopUpgradeDataLevels)[name] = value.get<int>();
        }
    }
    return model;
}

}  // namespace ringfort
