/*
 * Turns single JSON objects into typed records, reporting problems to the shared reader instead of
 * stopping, so that one pass can find many. A record method typically sets the reader's record to
 * its label, checks the field names, reads the fields and then tests ranges. ReadPolynomial,
 * ReadColor and ReadStrings are the pieces these methods share. A record comes back even when
 * errors were found, so callers have to look at the reader's errors before relying on it. ReadUnit
 * and ReadWorkshopUpgradeGroup also resolve names against resources that earlier reads must have
 * filled.
 */
#include "game/rules/loading/GameDataParser.h"

#include "game/rules/records/GameResources.h"

#include <algorithm>
#include <cmath>

namespace ringfort {

namespace {

// One hexadecimal digit, or -1.
int HexDigit(char c) {
    // Upper and lower case count the same: 'b' and 'B' both give 11.
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA"; nullopt for anything else.
std::optional<ringfort::Color> ParseHexColor(std::string_view text) {
    // The length test also bounds the loop below: seven characters give three channels and nine
    // give four, so `channels` is not overrun and text[i + 1] exists.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts at 1, so the short form gives an opaque colour.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int high = HexDigit(text[i]);
        int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // Two digits make 0 to 255, scaled to 0 to 1: "80" is 8 * 16 + 0 = 128, which gives about
        // 0.502.
        channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return ringfort::Color(channels[0], channels[1], channels[2], channels[3]);
}

// True when `field` holds a number, so a range check does not repeat a type problem.
bool HoldsNumber(const nlohmann::ordered_json& record, std::string_view field) {
    // An absent field gives false as well, so a default filled in for it is not range-checked. On
    // a value that is not an object, find returns end().
    auto found = record.find(field);
    return found != record.end() && found->is_number();
}

}  // namespace

// Reports each key that is not in `known`. This catches a misspelled optional field, which would
// otherwise quietly take its default. A field added to a read method must be added to its list
// too, or data that uses it is rejected.
void GameDataParser::CheckFields(const Json& record, std::initializer_list<std::string_view> known) {
    if (!record.is_object()) return;
    for (const auto& [key, value] : record.items())
        if (std::find(known.begin(), known.end(), key) == known.end()) _reader.AddError(key, "unknown field");
}

// Reads the nested object `field` of `owner`. `label` must be the record label the caller has set,
// because it is put back at the end. Without the object, a default PolynomialData is returned and
// the reader's record stays as it was.
PolynomialData GameDataParser::ReadPolynomial(const Json& owner, std::string_view field, const std::string& label) {
    PolynomialData data;
    const Json* object = _reader.RequireObject(owner, field);
    if (!object) return data;
    // Errors inside the object name the nested path, for example
    // "CardDatas[3].ValuePolynomialData".
    _reader.SetRecord(label + "." + std::string(field));
    CheckFields(*object,
                {"Base", "GrowthRate", "Exponent", "PolynomialOption", "Fractions", "IsInteger", "Level", "Value"});
    // Base is the one field read with Require. An object that gives only Base gets GrowthRate 0,
    // Exponent 1 and Fractions 0.
    data.Base = _reader.Require<float>(*object, "Base");
    data.GrowthRate = _reader.Optional<float>(*object, "GrowthRate", 0.0f);
    data.Exponent = _reader.Optional<float>(*object, "Exponent", 1.0f);
    data.PolynomialOption = ReadEnum(*object, "PolynomialOption", PolynomialOption::BaseLevel, false);
    data.Fractions = _reader.Optional<int>(*object, "Fractions", 0);
    data.IsInteger = _reader.Optional<bool>(*object, "IsInteger", false);
    data.Level = _reader.Optional<int>(*object, "Level", 0);
    data.Value = _reader.Optional<double>(*object, "Value", 0.0);
    // Both ends are allowed. The default 0 lies in the range, so an absent field passes without a
    // HoldsNumber guard.
    if (data.Fractions < 0 || data.Fractions > 9) _reader.AddError("Fractions", "must be between 0 and 9");
    // The caller goes on reading its own fields, whose errors would otherwise carry the
    // polynomial's path.
    _reader.SetRecord(label);
    return data;
}

ringfort::Color GameDataParser::ReadColor(const Json& owner, std::string_view field, bool required,
                                          ringfort::Color fallback) {
    std::string text = required ? _reader.Require<std::string>(owner, field)
                                : _reader.Optional<std::string>(owner, field, std::string());
    // An absent optional field arrives as empty text and takes the fallback without a format
    // error.
    if (text.empty()) return fallback;
    auto color = ParseHexColor(text);
    // A malformed text is reported, and the fallback stands in so that the caller can carry on
    // with the next field.
    if (!color) {
        _reader.AddError(field, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
        return fallback;
    }
    return *color;
}

// Collects the strings of an array in file order. An absent field is an error only when
// `required`; an empty array is accepted and gives an empty list.
std::vector<std::string> GameDataParser::ReadStrings(const Json& owner, std::string_view field, bool required) {
    std::vector<std::string> result;
    // An owner that is not an object is treated as lacking the field.
    auto found = owner.is_object() ? owner.find(field) : owner.end();
    if (found == owner.end()) {
        if (required) _reader.AddError(field, "missing");
        return result;
    }
    if (!found->is_array()) {
        _reader.AddError(field, "expected an array of strings, found " + std::string(found->type_name()));
        return result;
    }
    for (const auto& item : *found) {
        // A wrong element is reported and skipped while the others are kept, so the result can be
        // shorter than the array.
        if (!item.is_string()) {
            _reader.AddError(field,
                             "expected an array of strings, found an element of type " + std::string(item.type_name()));
            continue;
        }
        result.push_back(item.get<std::string>());
    }
    return result;
}

// `resources` must already hold the flock behaviours, since a unit gives its FlockBehavior by name
// and the name is resolved here. With an empty map, every unit that names one would be reported.
UnitData GameDataParser::ReadUnit(const Json& record, const std::string& label, const GameResources& resources) {
    _reader.SetRecord(label);
    CheckFields(record, {"UnitId",
                         "Name",
                         "Description",
                         "Radius",
                         "BasePower",
                         "BaseHealth",
                         "BaseAttackSpeed",
                         "MoveSpeed",
                         "RotateSpeed",
                         "AttackDistance",
                         "ProjectileSpeed",
                         "AreaDamageRadius",
                         "Sprite",
                         "Template",
                         "ProjectileTemplate",
                         "DataType",
                         "HitAudios",
                         "SpawnPercentage",
                         "SpawnLevel",
                         "SpawnChangePerLevel",
                         "FlockBehavior",
                         "FindTargetRadius",
                         "DespawnDelay",
                         "Mass"});
    UnitData unit;
    unit.UnitId = _reader.Require<int>(record, "UnitId");
    unit.Name = _reader.Require<std::string>(record, "Name");
    unit.Description = _reader.Optional<std::string>(record, "Description", "");
    unit.Radius = _reader.Require<float>(record, "Radius");
    unit.BasePower = _reader.Require<float>(record, "BasePower");
    unit.BaseHealth = _reader.Require<float>(record, "BaseHealth");
    unit.BaseAttackSpeed = _reader.Require<float>(record, "BaseAttackSpeed");
    unit.MoveSpeed = _reader.Require<float>(record, "MoveSpeed");
    unit.RotateSpeed = _reader.Optional<float>(record, "RotateSpeed", 0.0f);
    unit.AttackDistance = _reader.Require<float>(record, "AttackDistance");
    unit.ProjectileSpeed = _reader.Optional<float>(record, "ProjectileSpeed", 0.0f);
    unit.AreaDamageRadius = _reader.Optional<float>(record, "AreaDamageRadius", 0.0f);
    unit.Sprite = _reader.Require<std::string>(record, "Sprite");
    unit.Template = _reader.Require<std::string>(record, "Template");
    unit.ProjectileTemplate = _reader.Optional<std::string>(record, "ProjectileTemplate", "");
    unit.DataType = ReadEnum(record, "DataType", UnitType::Player);
    unit.HitAudios = ReadStrings(record, "HitAudios", false);
    unit.SpawnPercentage = _reader.Optional<int>(record, "SpawnPercentage", 0);
    unit.SpawnLevel = _reader.Optional<int>(record, "SpawnLevel", 0);
    unit.SpawnChangePerLevel = _reader.Optional<int>(record, "SpawnChangePerLevel", 0);
    unit.FindTargetRadius = _reader.Optional<float>(record, "FindTargetRadius", 0.0f);
    unit.DespawnDelay = _reader.Optional<float>(record, "DespawnDelay", 2.5f);
    unit.Mass = _reader.Optional<float>(record, "Mass", 1.0f);
    // No name, or an empty one, leaves FlockBehavior at its default and is no error; a name that
    // is not in the map is.
    std::string flock = _reader.Optional<std::string>(record, "FlockBehavior", "");
    if (!flock.empty()) {
        auto found = resources.FlockBehaviors.find(flock);
        if (found == resources.FlockBehaviors.end())
            _reader.AddError("FlockBehavior", "no flock behaviour named \"" + flock + "\"");
        else
            unit.FlockBehavior = found->second;
    }
    // The guards keep a missing or mistyped field from being reported a second time as too low.
    // Zero is refused for both fields, while 0.1 passes.
    if (HoldsNumber(record, "Mass") && unit.Mass <= 0.0f) _reader.AddError("Mass", "must be above 0");
    if (HoldsNumber(record, "BaseHealth") && unit.BaseHealth <= 0.0f) _reader.AddError("BaseHealth", "must be above 0");
    return unit;
}

// The keys must match the data file letter for letter, including CostPolynomailData and
// RunCostPolynomailData as spelled here. Changing a spelling means changing the field list, the
// read call and the data together.
WorkshopUpgradeData GameDataParser::ReadWorkshopUpgrade(const Json& record, const std::string& label) {
    _reader.SetRecord(label);
    CheckFields(record, {"WorkshopUpgrade", "WorkshopGroup", "Title", "Description", "Prefix", "Suffix",
                         "CostPolynomailData", "RunCostPolynomailData", "ValuePolynomialData", "Sprite", "MaxLevel"});
    WorkshopUpgradeData data;
    data.WorkshopUpgrade = ReadEnum(record, "WorkshopUpgrade", WorkshopUpgrade::Damage);
    data.WorkshopGroup = ReadEnum(record, "WorkshopGroup", WorkshopGroup::Attack);
    data.Title = _reader.Require<std::string>(record, "Title");
    data.Description = _reader.Require<std::string>(record, "Description");
    data.Prefix = _reader.Optional<std::string>(record, "Prefix", "");
    data.Suffix = _reader.Optional<std::string>(record, "Suffix", "");
    // Each of these calls sets the reader's record back to `label`, so problems with Sprite and
    // MaxLevel are still reported under the upgrade itself.
    data.CostPolynomailData = ReadPolynomial(record, "CostPolynomailData", label);
    data.RunCostPolynomailData = ReadPolynomial(record, "RunCostPolynomailData", label);
    data.ValuePolynomialData = ReadPolynomial(record, "ValuePolynomialData", label);
    data.Sprite = _reader.Optional<std::string>(record, "Sprite", "");
    data.MaxLevel = _reader.Optional<int>(record, "MaxLevel", 25);
    // An absent MaxLevel keeps 25 and skips the test, while a written 0 is refused.
    if (HoldsNumber(record, "MaxLevel") && data.MaxLevel < 1) _reader.AddError("MaxLevel", "must be at least 1");
    return data;
}

// Stores pointers to the upgrade records found through `resources`, not copies. The upgrade list
// must be complete before the call, and its records must stay where they are for as long as the
// group is used.
WorkshopUpgradeGroupData GameDataParser::ReadWorkshopUpgradeGroup(const Json& record, const std::string& label,
                                                                  const GameResources& resources) {
    _reader.SetRecord(label);
    CheckFields(record, {"Name", "WorkshopCategory", "Title", "Cost", "WorkshopUpgradeDatas", "Sprite"});
    WorkshopUpgradeGroupData group;
    group.Name = _reader.Require<std::string>(record, "Name");
    group.WorkshopCategory = ReadEnum(record, "WorkshopCategory", WorkshopCategory::Characters);
    group.Title = _reader.Require<std::string>(record, "Title");
    group.Cost = _reader.Require<double>(record, "Cost");
    group.Sprite = _reader.Optional<std::string>(record, "Sprite", "");
    // Zero is allowed, so a group may be free.
    if (HoldsNumber(record, "Cost") && group.Cost < BigNumber(0)) _reader.AddError("Cost", "must not be negative");
    // Names are resolved in file order. An unknown one is reported and left out, so all bad names
    // of a group are listed in one go.
    for (const std::string& name : ReadStrings(record, "WorkshopUpgradeDatas")) {
        const WorkshopUpgradeData* upgrade = resources.GetWorkshopUpgradeData(name);
        if (!upgrade)
            _reader.AddError("WorkshopUpgradeDatas", "no upgrade record \"" + name + "\"");
        else
            group.WorkshopUpgradeDatas.push_back(upgrade);
    }
    return group;
}

// Reads one research with its cost, value and time polynomials. MaxLevel is read with Require
// here, whereas an upgrade without one gets a default.
ResearchData GameDataParser::ReadResearch(const Json& record, const std::string& label) {
    _reader.SetRecord(label);
    CheckFields(record, {"ResearchType", "ResearchCategory", "Name", "Description", "CostPolynomialData",
                         "ValuePolynomialData", "TimePolynomialData", "MaxLevel", "Prefix", "Suffix"});
    ResearchData data;
    data.ResearchType = ReadEnum(record, "ResearchType", ResearchType::None);
    data.ResearchCategory = ReadEnum(record, "ResearchCategory", ResearchCategory::Main);
    data.Name = _reader.Require<std::string>(record, "Name");
    data.Description = _reader.Require<std::string>(record, "Description");
    data.CostPolynomialData = ReadPolynomial(record, "CostPolynomialData", label);
    data.ValuePolynomialData = ReadPolynomial(record, "ValuePolynomialData", label);
    data.TimePolynomialData = ReadPolynomial(record, "TimePolynomialData", label);
    data.MaxLevel = _reader.Require<int>(record, "MaxLevel");
    data.Prefix = _reader.Optional<std::string>(record, "Prefix", "");
    data.Suffix = _reader.Optional<std::string>(record, "Suffix", "");
    // None is also the fallback, so by itself it may just mean that the key is absent. The
    // contains test limits this message to records that do give a ResearchType.
    if (data.ResearchType == ResearchType::None && record.contains("ResearchType"))
        _reader.AddError("ResearchType", "None is not a research");
    if (HoldsNumber(record, "MaxLevel") && data.MaxLevel < 1) _reader.AddError("MaxLevel", "must be at least 1");
    return data;
}

CardData GameDataParser::ReadCard(const Json& record, const std::string& label) {
    _reader.SetRecord(label);
    CheckFields(record, {"Card", "Title", "Description", "Rarity", "ValuePolynomialData", "ValueFraction", "Sprite"});
    CardData card;
    card.Card = ReadEnum(record, "Card", CardEnum::None);
    card.Title = _reader.Require<std::string>(record, "Title");
    card.Description = _reader.Require<std::string>(record, "Description");
    card.Rarity = ReadEnum(record, "Rarity", CardRarity::Common);
    card.ValuePolynomialData = ReadPolynomial(record, "ValuePolynomialData", label);
    card.ValueFraction = _reader.Optional<int>(record, "ValueFraction", 0);
    card.Sprite = _reader.Optional<std::string>(record, "Sprite", "");
    // Accepted values run from 0 up to, but not including, MaxCardCount. The test applies only
    // when the key is present, because the fallback None would otherwise add a second error for a
    // missing field.
    int id = static_cast<int>(card.Card);
    if (record.contains("Card") && (id < 0 || id >= static_cast<int>(CardEnum::MaxCardCount)))
        _reader.AddError("Card", "must be a real card, not None or MaxCardCount");
    // The text needs a spot for the card's value: "Damage +(v)" passes and "More damage" does not.
    // An empty description skips this test.
    if (!card.Description.empty() && card.Description.find("(v)") == std::string::npos)
        _reader.AddError("Description", "must contain the value placeholder \"(v)\"");
    return card;
}

// A tier record holds no tier number, so its place in the file's array is what orders it.
TierData GameDataParser::ReadTier(const Json& record, const std::string& label) {
    _reader.SetRecord(label);
    CheckFields(record, {"EnemyColor", "Sprite"});
    TierData tier;
    tier.EnemyColor = ReadColor(record, "EnemyColor");
    tier.Sprite = _reader.Require<std::string>(record, "Sprite");
    return tier;
}

EventData GameDataParser::ReadEvent(const Json& record, const std::string& label) {
    _reader.SetRecord(label);
    CheckFields(record, {"EventType", "Color", "Sprite", "Title", "MaxLevel", "EventDays"});
    EventData event;
    event.EventType = ReadEnum(record, "EventType", EventTypeEnum::Boss);
    event.Color = ReadColor(record, "Color");
    event.Sprite = _reader.Optional<std::string>(record, "Sprite", "");
    event.Title = _reader.Require<std::string>(record, "Title");
    event.MaxLevel = _reader.Optional<int>(record, "MaxLevel", 10);
    // Days are given by name. An unknown one is reported and skipped, the others keep their file
    // order, and a day listed twice is stored twice.
    for (const std::string& day : ReadStrings(record, "EventDays")) {
        auto value = EnumFromName<DayOfWeek>(day);
        if (!value)
            _reader.AddError("EventDays", "unknown day \"" + day + "\"");
        else
            event.EventDays.push_back(*value);
    }
    // An event without a MaxLevel keeps 10 and is not tested; a written value has to be 1 or more.
    if (HoldsNumber(record, "MaxLevel") && event.MaxLevel < 1) _reader.AddError("MaxLevel", "must be at least 1");
    return event;
}

// Reads the one offline earnings record. There is no CheckFields call because this record is the
// root object of its file, whose keys GameDataLoader's ReadFile has already compared with the
// known names.
OfflineEarningsData GameDataParser::ReadOfflineEarnings(const Json& record, const std::string& label) {
    _reader.SetRecord(label);
    OfflineEarningsData rule;
    rule.Share = _reader.Require<float>(record, "Share");
    rule.BaseCapSeconds = _reader.Require<int>(record, "BaseCapSeconds");
    // Unlike ReadResearch, this method does not test for None.
    rule.CapResearch = ReadEnum(record, "CapResearch", ResearchType::None);
    rule.CapResearchSeconds = _reader.Require<int>(record, "CapResearchSeconds");
    rule.MostCapSeconds = _reader.Require<int>(record, "MostCapSeconds");
    rule.RecentBattleMinutes = _reader.Require<int>(record, "RecentBattleMinutes");
    rule.MinimumBattleSeconds = _reader.Require<int>(record, "MinimumBattleSeconds");
    rule.MinimumAwaySeconds = _reader.Require<int>(record, "MinimumAwaySeconds");
    // A share above one would pay more for being away than for playing.
    if (HoldsNumber(record, "Share") && !(rule.Share > 0.0f && rule.Share <= 1.0f))
        _reader.AddError("Share", "must be above 0 and at most 1");
    if (HoldsNumber(record, "BaseCapSeconds") && rule.BaseCapSeconds < 1)
        _reader.AddError("BaseCapSeconds", "must be at least 1");
    // Zero is allowed here and for MinimumAwaySeconds, while BaseCapSeconds and
    // MinimumBattleSeconds start at 1.
    if (HoldsNumber(record, "CapResearchSeconds") && rule.CapResearchSeconds < 0)
        _reader.AddError("CapResearchSeconds", "must not be negative");
    // The two caps are tied together: with a BaseCapSeconds of 7200, a MostCapSeconds of 7200
    // passes and 3600 is refused.
    if (HoldsNumber(record, "MostCapSeconds") && rule.MostCapSeconds < rule.BaseCapSeconds)
        _reader.AddError("MostCapSeconds", "must be at least BaseCapSeconds");
    // The profile keeps one entry per recent minute, so the window bounds its size.
    if (HoldsNumber(record, "RecentBattleMinutes") &&
        (rule.RecentBattleMinutes < 1 || rule.RecentBattleMinutes > OfflineEarningsData::MOST_RECENT_BATTLE_MINUTES))
        _reader.AddError("RecentBattleMinutes",
                         "must be from 1 to " + std::to_string(OfflineEarningsData::MOST_RECENT_BATTLE_MINUTES));
    if (HoldsNumber(record, "MinimumBattleSeconds") && rule.MinimumBattleSeconds < 1)
        _reader.AddError("MinimumBattleSeconds", "must be at least 1");
    if (HoldsNumber(record, "MinimumAwaySeconds") && rule.MinimumAwaySeconds < 0)
        _reader.AddError("MinimumAwaySeconds", "must not be negative");
    return rule;
}

}  // namespace ringfort
