#pragma once

#include "game/rules/profile/SaveTextCodec.h"
#include "game/rules/profile/User.h"

#include <optional>
#include <string>
#include <string_view>

namespace ringfort {

/// The profile as it travels between devices and comes back from backups: the progress goes,
/// the account it was signed in to and that account's cloud and tournament bookkeeping stay on
/// the device that has them.
class PortableProfile {
public:
    /// A text read as a profile, or why it was refused.
    struct Read {
        std::optional<User> Profile;
        std::string Problem;
    };

    /// Shown when a text's bytes hold no profile.
    static constexpr const char* NOT_A_PROFILE = "This save holds no readable progress.";

    /// profile without the account fields (the e-mail never leaves in a copied text).
    static User ForExport(const User& profile);
    /// The one-line text of profile (see SaveTextCodec).
    static std::string ToText(const User& profile);
    /// The profile of a text line, or the player's reason why not.
    static Read FromText(std::string_view text);
    /// The profile of a record's bytes, every field not in them at its default; nullopt when they
    /// are not a profile record.
    static std::optional<User> FromBytes(std::string_view bytes);
    /// The profile of a record; nullopt when it is not one.
    static std::optional<User> FromRecord(const nlohmann::ordered_json& record);
    /// incoming as the profile of this device: current's account, cloud version and tournament
    /// entry kept, everything else from incoming.
    static User Adopt(const User& current, User incoming);
};

}  // namespace ringfort
