#pragma once

#include "game/rules/profile/User.h"

#include <filesystem>
#include <string>

namespace ringfort {

/// One good backup of the profile: its day, its file and the profile it holds.
struct ProfileBackup {
    std::string Day;
    std::filesystem::path Path;
    User Profile;
};

}  // namespace ringfort
