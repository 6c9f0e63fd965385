#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ringfort {

class GameResources;

/// Reads the data folder into GameResources at start-up. Each record kind has its own JSON file;
/// every problem names the file, the record and the field, and any problem (a duplicate key
/// included) fails the whole load so the program can print the message and stop.
class GameDataLoader {
public:
    /// Player units, enemy types and the boss.
    static constexpr std::string_view UNITS_FILE = "units.json";
    /// Every upgrade.
    static constexpr std::string_view WORKSHOP_UPGRADES_FILE = "workshop_upgrades.json";
    /// The upgrade groups in workshop order.
    static constexpr std::string_view WORKSHOP_GROUPS_FILE = "workshop_groups.json";
    /// The researches in list order.
    static constexpr std::string_view RESEARCH_FILE = "research.json";
    /// The cards.
    static constexpr std::string_view CARDS_FILE = "cards.json";
    /// The tiers in tier order.
    static constexpr std::string_view TIERS_FILE = "tiers.json";
    /// The live events.
    static constexpr std::string_view EVENTS_FILE = "events.json";
    /// The flock template and the units' flock steering.
    static constexpr std::string_view FLOCKING_FILE = "flocking.json";
    /// The rule of the crowns paid for time away.
    static constexpr std::string_view OFFLINE_EARNINGS_FILE = "offline_earnings.json";
    /// Colours, button looks and tournament art.
    static constexpr std::string_view RESOURCES_FILE = "resources.json";

    /// Loads every record file of `folder` into `resources` (replacing what it held) and checks
    /// the records against each other; false with every problem in `error`, one per line, and
    /// `resources` untouched.
    static bool Load(const std::filesystem::path& folder, GameResources& resources, std::string& error);

private:
    static void LoadFlocking(const std::filesystem::path& folder, GameResources& resources,
                             std::vector<std::string>& problems);
    static void LoadUnits(const std::filesystem::path& folder, GameResources& resources,
                          std::vector<std::string>& problems);
    static void LoadWorkshop(const std::filesystem::path& folder, GameResources& resources,
                             std::vector<std::string>& problems);
    static void LoadProgression(const std::filesystem::path& folder, GameResources& resources,
                                std::vector<std::string>& problems);
    static void LoadLooks(const std::filesystem::path& folder, GameResources& resources,
                          std::vector<std::string>& problems);
};

}  // namespace ringfort
