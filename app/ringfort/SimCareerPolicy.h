#pragma once

#include "app/ringfort/SimStorePlayer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringfort {

enum class SimPolicy;

/// How a simulated player spends crowns and gems between the runs of a career, and what they do
/// in a run. Every policy buys the cheapest thing of its kind first, one item at a time, until
/// the item whose turn it is cannot be paid; what is left is saved for the next visit.
struct SimCareerPolicy {
    /// The name on the command line and in reports ("workshop", "balanced-videos", ...).
    std::string Name;
    /// Crowns go only to the workshop (levels and group unlocks). Otherwise they go by turns to
    /// the workshop and to research, and gems by turns to labs, card slots and card draws.
    bool WorkshopFirst = true;
    /// The player watches rewarded videos: the daily gift's, a crown boost before each run and
    /// the battle's gem offer.
    bool Videos = false;

    /// How in-run upgrades are bought: the cheapest first, or by categories in turn.
    SimPolicy RunBuying() const;
    /// What the player does around the battle: videos or not.
    SimStore Store() const;

    /// Every policy, in the order of the help text.
    static const std::vector<SimCareerPolicy>& All();
    /// The policy of a name, or nullopt.
    static std::optional<SimCareerPolicy> FromName(std::string_view name);
    /// A comma-separated list of names ("all" for every policy); nullopt when a name is unknown.
    static std::optional<std::vector<SimCareerPolicy>> ParseList(std::string_view names);
    /// What each policy does, for the help text.
    static const char* Help();
};

}  // namespace ringfort
