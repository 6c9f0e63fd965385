#pragma once

#include "engine/io/JsonReader.h"
#include "engine/math/Color.h"
#include "game/rules/records/CardData.h"
#include "game/rules/records/EventData.h"
#include "game/rules/records/OfflineEarningsData.h"
#include "game/rules/records/ResearchData.h"
#include "game/rules/records/TierData.h"
#include "game/rules/records/UnitData.h"
#include "game/rules/records/WorkshopUpgradeData.h"
#include "game/rules/records/WorkshopUpgradeGroupData.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <string_view>

namespace ringfort {

class GameResources;

/// Turns the JSON form of the data records into records. Every problem goes to the reader and
/// names the file, the record and the field; a record with problems still comes back complete
/// (with defaults), so one pass finds every problem of a file.
class GameDataParser {
public:
    using Json = nlohmann::ordered_json;

    /// Reports problems through `reader`.
    explicit GameDataParser(JsonReader& reader) : _reader(reader) {}

    /// A unit; its FlockBehavior names one of the registry's flock records.
    UnitData ReadUnit(const Json& record, const std::string& label, const GameResources& resources);
    /// An upgrade.
    WorkshopUpgradeData ReadWorkshopUpgrade(const Json& record, const std::string& label);
    /// A group; its upgrades are named and must already be in the registry.
    WorkshopUpgradeGroupData ReadWorkshopUpgradeGroup(const Json& record, const std::string& label,
                                                      const GameResources& resources);
    /// A research.
    ResearchData ReadResearch(const Json& record, const std::string& label);
    /// A card.
    CardData ReadCard(const Json& record, const std::string& label);
    /// A tier.
    TierData ReadTier(const Json& record, const std::string& label);
    /// A live event.
    EventData ReadEvent(const Json& record, const std::string& label);
    /// The rule of the crowns paid for time away (its fields are checked by the caller).
    OfflineEarningsData ReadOfflineEarnings(const Json& record, const std::string& label);

    /// A polynomial nested in `owner` under `field`.
    PolynomialData ReadPolynomial(const Json& owner, std::string_view field, const std::string& label);
    /// A colour written "#RRGGBB" or "#RRGGBBAA"; `fallback` when optional and absent.
    ringfort::Color ReadColor(const Json& owner, std::string_view field, bool required = true,
                              ringfort::Color fallback = {});
    /// A list of strings.
    std::vector<std::string> ReadStrings(const Json& owner, std::string_view field, bool required = true);

    /// An enumeration member given by name; `fallback` when absent and optional.
    template <class E>
    E ReadEnum(const Json& owner, std::string_view field, E fallback, bool required = true) {
        auto found = owner.is_object() ? owner.find(field) : owner.end();
        if (found == owner.end()) {
            if (required) _reader.AddError(field, "missing");
            return fallback;
        }
        if (!found->is_string()) {
            _reader.AddError(field, "expected a name, found " + std::string(found->type_name()));
            return fallback;
        }
        auto value = EnumFromName<E>(found->get_ref<const std::string&>());
        if (!value) {
            _reader.AddError(field, "unknown name \"" + found->get<std::string>() + "\"");
            return fallback;
        }
        return *value;
    }

    /// Reports every member of `record` whose name is not in `known` (a misspelt field would
    /// otherwise be silently ignored).
    void CheckFields(const Json& record, std::initializer_list<std::string_view> known);

    /// The reader problems go to.
    JsonReader& Reader() { return _reader; }

private:
    JsonReader& _reader;
};

}  // namespace ringfort
