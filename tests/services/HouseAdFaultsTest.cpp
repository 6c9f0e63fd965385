/*
 * Checks the parser that turns a comma-separated list of ad faults into settings, or into an error
 * when an entry is not understood.
 */
#include "services/HouseAdFaults.h"

#include <gtest/gtest.h>

using namespace ringfort;

namespace {

struct FaultCase {
    const char* Text;
    bool Ok;
    int LoadFailures;
    bool DisplayFailure;
    bool CloseBeforeReward;
};

TEST(HouseAdFaults, ParsesTheFlagsList) {
    // A bare fail-load means every load fails, while fail-load=3 limits it to three. A count that
    // is not a number is refused like an unknown word.
    const FaultCase cases[] = {
        {"none", true, 0, false, false},         {"fail-load", true, HouseAdFaults::ALWAYS, false, false},
        {"fail-load=3", true, 3, false, false},  {"fail-show,close-early", true, 0, true, true},
        {"fail-load=x", false, 0, false, false}, {"explode", false, 0, false, false},
    };
    for (const FaultCase& c : cases) {
        std::string error;
        auto faults = HouseAdFaults::Parse(c.Text, error);
        // Must stop the test on a mismatch, since the checks below dereference the result.
        ASSERT_EQ(faults.has_value(), c.Ok) << c.Text;
        if (!c.Ok) {
            EXPECT_NE(error.find("unknown ad fault"), std::string::npos) << c.Text;
            continue;
        }
        EXPECT_EQ(faults->LoadFailures, c.LoadFailures) << c.Text;
        EXPECT_EQ(faults->DisplayFailure, c.DisplayFailure) << c.Text;
        EXPECT_EQ(faults->CloseBeforeReward, c.CloseBeforeReward) << c.Text;
    }
}

}  // namespace
