#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ringfort {

class GameResources;

/// Checks the loaded records against each other and against what the code expects of them:
/// every unit id the battle asks for, one record per upgrade, card, event type and research
/// offered, the starting and unit groups, unique keys. Content is checked like code.
class GameDataValidator {
public:
    /// Appends one message per problem (naming file, record and field) to `problems`.
    static void Check(const GameResources& resources, const std::filesystem::path& folder,
                      std::vector<std::string>& problems);

private:
    static void CheckUnits(const GameResources& resources, const std::filesystem::path& folder,
                           std::vector<std::string>& problems);
    static void CheckUpgrades(const GameResources& resources, const std::filesystem::path& folder,
                              std::vector<std::string>& problems);
    static void CheckGroups(const GameResources& resources, const std::filesystem::path& folder,
                            std::vector<std::string>& problems);
    static void CheckProgression(const GameResources& resources, const std::filesystem::path& folder,
                                 std::vector<std::string>& problems);
};

}  // namespace ringfort
