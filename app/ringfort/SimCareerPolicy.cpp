/*
 * Holds the fixed table of career policies and turns command-line names into its entries. All owns
 * the table, FromName searches it, and ParseList cuts a list at its commas and asks FromName about
 * each piece. RunBuying and Store translate a policy's two flags into the enums for buying in a
 * run and for the store.
 */
#include "app/ringfort/SimCareerPolicy.h"

#include "app/ringfort/SimOptions.h"

namespace ringfort {

SimPolicy SimCareerPolicy::RunBuying() const { return WorkshopFirst ? SimPolicy::Cheapest : SimPolicy::Balanced; }

SimStore SimCareerPolicy::Store() const { return Videos ? SimStore::Videos : SimStore::None; }

const std::vector<SimCareerPolicy>& SimCareerPolicy::All() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The values of an entry follow the order of the struct's fields: Name, WorkshopFirst,
    // Videos.
    static const std::vector<SimCareerPolicy> all = {
        {"workshop", true, false},
        {"workshop-videos", true, true},
        {"balanced", false, false},
        {"balanced-videos", false, true},
    };
    return all;
}

std::optional<SimCareerPolicy> SimCareerPolicy::FromName(std::string_view name) {
    for (const SimCareerPolicy& policy : All())
        if (policy.Name == name) return policy;
    return std::nullopt;
}

std::optional<std::vector<SimCareerPolicy>> SimCareerPolicy::ParseList(std::string_view names) {
    // "all" counts only as the whole text; in "workshop,all" it is looked up as a name and fails.
    if (names == "all") return All();
    std::vector<SimCareerPolicy> policies;
    while (true) {
        std::size_t comma = names.find(',');
        // Without a comma, substr gets npos and takes the whole rest. An empty piece, as after the
        // comma in "workshop,", matches no policy and fails the list.
        auto policy = FromName(names.substr(0, comma));
        if (!policy) return std::nullopt;
        policies.push_back(*policy);
        if (comma == std::string_view::npos) return policies;
        names.remove_prefix(comma + 1);
    }
}

const char* SimCareerPolicy::Help() {
    // Written by hand, not built from All(), so a policy added to the table needs its lines here
    // too.
    return "  career policies (--policy NAME[,NAME...] or all; default workshop):\n"
           "    workshop         in runs, the cheapest upgrade first; between runs every crown goes to the\n"
           "                     workshop: the cheapest level or group unlock, one at a time, while it can\n"
           "                     be paid; gems buy card draws (20 each), the most-copied cards fill the slots;\n"
           "                     floating gems are tapped; no videos\n"
           "    balanced         in runs, the upgrade categories by turns; between runs crowns go by turns to\n"
           "                     the cheapest workshop step and the cheapest research an idle lab can start,\n"
           "                     gems by turns to the next lab, the next card slot and a card draw; finished\n"
           "                     research is collected first; floating gems are tapped; no videos\n"
           "    workshop-videos  workshop, and the player watches videos: the daily gift and its gem\n"
           "    balanced-videos  videos, a crown-boost video before each run, the battle's gem offer\n";
}

}  // namespace ringfort
