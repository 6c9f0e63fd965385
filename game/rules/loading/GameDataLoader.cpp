/*
 * Fills a GameResources from a folder of JSON files, in an order set by which records refer to
 * others. Each step opens its files through ReadFile, which makes a reader and a parser for one
 * file, runs a lambda over the top-level object and appends the reader's errors to one shared
 * problem list. Inside the lambda, ForEach walks an array and labels its elements, and the parser
 * turns them into records. The steps write into a local GameResources, which replaces the caller's
 * only if the problem list stays empty through reading, checking and table building.
 */
#include "game/rules/loading/GameDataLoader.h"

#include "engine/io/Json.h"
#include "engine/io/JsonReader.h"
#include "game/rules/loading/FlockDataParser.h"
#include "game/rules/loading/GameDataParser.h"
#include "game/rules/loading/GameDataValidator.h"
#include "game/rules/records/GameResources.h"

#include <functional>

namespace ringfort {

namespace {

using JsonValue = nlohmann::ordered_json;

// Reads one file and hands its top-level object to `read`; collects every problem. False when the
// file could not be read as JSON at all.
bool ReadFile(const std::filesystem::path& path, std::initializer_list<std::string_view> sections,
              std::vector<std::string>& problems, const std::function<void(const JsonValue&, GameDataParser&)>& read) {
    Json::Result document = Json::ReadFile(path, Json::Keys::RejectDuplicates);
    if (!document.Ok) {
        problems.push_back(document.Error);
        return false;
    }
    JsonReader reader(path.string());
    GameDataParser parser(reader);
    if (!document.Value.is_object())
        reader.AddError("", "the file must hold one JSON object");
    else {
        // Unknown names are reported before `read` runs, so a misspelled section shows up next to
        // the complaint about the one that is missing.
        parser.CheckFields(document.Value, sections);
        read(document.Value, parser);
    }
    // The errors are copied out before the reader goes out of scope. The result is true even when
    // there are some: it only says that the JSON could be parsed, and the load is judged by the
    // problem list.
    problems.insert(problems.end(), reader.Errors().begin(), reader.Errors().end());
    return true;
}

// "List[i] <identity>", or "List[i]" when the record has no readable identity.
std::string LabelOf(const JsonValue& record, std::string_view identity, std::string_view list, size_t index) {
    // The index counts from 0: the third unit, with the Name "Archer", becomes "UnitDatas[2]
    // Archer", and without a Name it stays "UnitDatas[2]".
    std::string label = std::string(list) + "[" + std::to_string(index) + "]";
    if (!record.is_object()) return label;
    // The identity is looked up without the reader, so a missing or mistyped one adds no error
    // while the label is being made.
    auto found = record.find(identity);
    if (found == record.end()) return label;
    if (found->is_string()) return label + " " + found->get<std::string>();
    if (found->is_number_integer()) return label + " " + std::to_string(found->get<long long>());
    return label;
}

// Calls `read` for every element of the array `field` of `document`.
void ForEach(const JsonValue& document, std::string_view field, std::string_view identity, GameDataParser& parser,
             const std::function<void(const JsonValue&, const std::string&)>& read) {
    // Clears the label left by earlier reads, so that a missing array is reported against the file
    // and not against the last record handled.
    parser.Reader().SetRecord("");
    const JsonValue* list = parser.Reader().RequireArray(document, field);
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) read((*list)[i], LabelOf((*list)[i], identity, field, i));
    // `read` leaves its own label set, so it is cleared again for what the caller reads next, such
    // as BossUnitData after the enemy list.
    parser.Reader().SetRecord("");
}

}  // namespace

// Runs every step even after one has failed, so a single start lists the problems of all files
// together. LoadFlocking has to come before LoadUnits, because ReadUnit looks up behaviours by
// name in the resources filled so far. The other steps do not use what an earlier step wrote.
bool GameDataLoader::Load(const std::filesystem::path& folder, GameResources& resources, std::string& error) {
    std::vector<std::string> problems;
    GameResources loaded;
    LoadFlocking(folder, loaded, problems);
    LoadUnits(folder, loaded, problems);
    LoadWorkshop(folder, loaded, problems);
    LoadProgression(folder, loaded, problems);
    LoadLooks(folder, loaded, problems);
    // Checks across records start only when every file was read without a problem, since
    // half-filled lists would bring follow-on errors that hide the cause.
    if (problems.empty()) GameDataValidator::Check(loaded, folder, problems);
    std::string tableError;
    if (problems.empty() && !loaded.BuildLookupTables(tableError)) problems.push_back(tableError);
    if (!problems.empty()) {
        // `error` is written only on failure, so the return value is what tells the caller how the
        // load went.
        error.clear();
        for (const std::string& problem : problems) error += problem + "\n";
        return false;
    }
    // Workshop groups hold pointers to upgrade records inside `loaded`, so it is moved; a plain
    // copy would leave them pointing at records destroyed on return.
    resources = std::move(loaded);
    return true;
}

void GameDataLoader::LoadFlocking(const std::filesystem::path& folder, GameResources& resources,
                                  std::vector<std::string>& problems) {
    ReadFile(folder / FLOCKING_FILE, {"FlockController", "Behaviors"}, problems,
             [&](const JsonValue& document, GameDataParser& parser) {
                 FlockDataParser flock(parser);
                 const JsonValue* controller = parser.Reader().RequireObject(document, "FlockController");
                 if (controller) resources.FlockController = flock.ReadFlockController(*controller, "FlockController");
                 ForEach(document, "Behaviors", "Name", parser, [&](const JsonValue& record, const std::string& label) {
                     auto behavior =
                         std::make_shared<CompositeBehaviorData>(flock.ReadCompositeBehavior(record, label));
                     // Reading the behaviour may have left the reader on a nested record, so the
                     // label is set again before a duplicate is reported.
                     parser.Reader().SetRecord(label);
                     // emplace keeps the first behaviour of a name; a later one is dropped and
                     // reported, which fails the load.
                     if (!resources.FlockBehaviors.emplace(behavior->Name, behavior).second)
                         parser.Reader().AddError("Name",
                                                  "a flock behaviour named \"" + behavior->Name + "\" already exists");
                 });
             });
}

// Player units, enemies and the boss all go through ReadUnit, so they share one set of fields and
// range checks. `resources` is passed along for its FlockBehaviors, which must be filled by now.
void GameDataLoader::LoadUnits(const std::filesystem::path& folder, GameResources& resources,
                               std::vector<std::string>& problems) {
    ReadFile(folder / UNITS_FILE, {"UnitDatas", "EnemyUnitDatas", "BossUnitData"}, problems,
             [&](const JsonValue& document, GameDataParser& parser) {
                 ForEach(document, "UnitDatas", "Name", parser, [&](const JsonValue& record, const std::string& label) {
                     resources.UnitDatas.push_back(parser.ReadUnit(record, label, resources));
                 });
                 ForEach(document, "EnemyUnitDatas", "Name", parser,
                         [&](const JsonValue& record, const std::string& label) {
                             resources.EnemyUnitDatas.push_back(parser.ReadUnit(record, label, resources));
                         });
                 const JsonValue* boss = parser.Reader().RequireObject(document, "BossUnitData");
                 if (boss) resources.BossUnitData = parser.ReadUnit(*boss, "BossUnitData", resources);
             });
}

void GameDataLoader::LoadWorkshop(const std::filesystem::path& folder, GameResources& resources,
                                  std::vector<std::string>& problems) {
    // Only an unreadable file gives false. Faulty records in a readable one still let the groups
    // be read, so their problems are listed too.
    bool upgradesRead =
        ReadFile(folder / WORKSHOP_UPGRADES_FILE, {"WorkshopUpgradeDatas"}, problems,
                 [&](const JsonValue& document, GameDataParser& parser) {
                     ForEach(document, "WorkshopUpgradeDatas", "WorkshopUpgrade", parser,
                             [&](const JsonValue& record, const std::string& label) {
                                 resources.WorkshopUpgradeDatas.push_back(parser.ReadWorkshopUpgrade(record, label));
                             });
                 });
    // Groups point into the upgrade list, which is complete from here on; without it every
    // reference would fail and bury the one problem that matters.
    if (!upgradesRead) return;
    ReadFile(folder / WORKSHOP_GROUPS_FILE, {"WorkshopUpgradeGroups"}, problems,
             [&](const JsonValue& document, GameDataParser& parser) {
                 ForEach(document, "WorkshopUpgradeGroups", "Name", parser,
                         [&](const JsonValue& record, const std::string& label) {
                             resources.WorkshopUpgradeGroups.push_back(
                                 parser.ReadWorkshopUpgradeGroup(record, label, resources));
                         });
             });
}

// These files do not depend on one another, and a failed one does not keep the next from being
// read. Records are appended in file order.
void GameDataLoader::LoadProgression(const std::filesystem::path& folder, GameResources& resources,
                                     std::vector<std::string>& problems) {
    ReadFile(folder / RESEARCH_FILE, {"ResearchDatas"}, problems,
             [&](const JsonValue& document, GameDataParser& parser) {
                 ForEach(document, "ResearchDatas", "ResearchType", parser,
                         [&](const JsonValue& record, const std::string& label) {
                             resources.ResearchDatas.push_back(parser.ReadResearch(record, label));
                         });
             });
    ReadFile(folder / CARDS_FILE, {"CardDatas"}, problems, [&](const JsonValue& document, GameDataParser& parser) {
        ForEach(document, "CardDatas", "Card", parser, [&](const JsonValue& record, const std::string& label) {
            resources.CardDatas.push_back(parser.ReadCard(record, label));
        });
    });
    // A tier has no name field, so its Sprite identifies it in labels.
    ReadFile(folder / TIERS_FILE, {"TierDatas"}, problems, [&](const JsonValue& document, GameDataParser& parser) {
        ForEach(document, "TierDatas", "Sprite", parser, [&](const JsonValue& record, const std::string& label) {
            resources.TierDatas.push_back(parser.ReadTier(record, label));
        });
    });
    ReadFile(folder / EVENTS_FILE, {"EventDatas"}, problems, [&](const JsonValue& document, GameDataParser& parser) {
        ForEach(document, "EventDatas", "EventType", parser, [&](const JsonValue& record, const std::string& label) {
            resources.EventDatas.push_back(parser.ReadEvent(record, label));
        });
    });
    // Here the whole file is one record, so the top-level names are the record's fields.
    // ReadOfflineEarnings does no field check of its own: a new setting has to be added to this
    // list as well as there.
    ReadFile(folder / OFFLINE_EARNINGS_FILE,
             {"Share", "BaseCapSeconds", "CapResearch", "CapResearchSeconds", "MostCapSeconds", "RecentBattleMinutes",
              "MinimumBattleSeconds", "MinimumAwaySeconds"},
             problems, [&](const JsonValue& document, GameDataParser& parser) {
                 resources.OfflineEarnings = parser.ReadOfflineEarnings(document, "offline earnings");
             });
}

void GameDataLoader::LoadLooks(const std::filesystem::path& folder, GameResources& resources,
                               std::vector<std::string>& problems) {
    ReadFile(folder / RESOURCES_FILE,
             {"HomeColor", "AwayColor", "DefaultButtonColor", "DisabledButtonColor", "DefaultButtonSprite",
              "DefaultButtonPressedSprite", "CrownSpriteAsset", "BadgeSprites", "TournamentLeagueSprites",
              "TournamentLeagueColors", "TournamentLeagueNames"},
             problems, [&](const JsonValue& document, GameDataParser& parser) {
                 JsonReader& reader = parser.Reader();
                 reader.SetRecord("resources");
                 resources.HomeColor = parser.ReadColor(document, "HomeColor");
                 resources.AwayColor = parser.ReadColor(document, "AwayColor");
                 resources.DefaultButtonColor = parser.ReadColor(document, "DefaultButtonColor");
                 resources.DisabledButtonColor = parser.ReadColor(document, "DisabledButtonColor");
                 resources.DefaultButtonSprite = reader.Require<std::string>(document, "DefaultButtonSprite");
                 resources.DefaultButtonPressedSprite =
                     reader.Require<std::string>(document, "DefaultButtonPressedSprite");
                 resources.CrownSpriteAsset = reader.Require<std::string>(document, "CrownSpriteAsset");
                 resources.BadgeSprites = parser.ReadStrings(document, "BadgeSprites");
                 resources.TournamentLeagueSprites = parser.ReadStrings(document, "TournamentLeagueSprites");
                 resources.TournamentLeagueNames = parser.ReadStrings(document, "TournamentLeagueNames");
                 // ReadColor wants an owner and a field name, so each element is wrapped in a
                 // one-key object. A malformed colour still adds its fallback, which keeps the
                 // count right and avoids a second error below.
                 const JsonValue* colors = reader.RequireArray(document, "TournamentLeagueColors");
                 if (colors)
                     for (size_t i = 0; i < colors->size(); ++i)
                         resources.TournamentLeagueColors.push_back(parser.ReadColor(
                             JsonValue{{"TournamentLeagueColors", (*colors)[i]}}, "TournamentLeagueColors"));
                 // The names set the expected count: six names with five colours is an error,
                 // while three empty lists pass.
                 if (resources.TournamentLeagueColors.size() != resources.TournamentLeagueNames.size() ||
                     resources.TournamentLeagueSprites.size() != resources.TournamentLeagueNames.size())
                     reader.AddError("TournamentLeagueNames", "every league needs a name, a sprite and a colour");
             });
}

}  // namespace ringfort
