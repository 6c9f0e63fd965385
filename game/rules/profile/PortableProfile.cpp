#include "game/rules/profile/PortableProfile.h"

#include "engine/io/Json.h"

namespace ringfort {

namespace {

// Members every saved profile has; a record without them is some other JSON.
constexpr const char* PROFILE_MARKS[] = {"Gem", "Crown", "HighestWaves", "WorkshopUpgradeDataLevels"};

void ClearAccount(User& profile) {
    profile.UserId.clear();
    profile.AuthId.clear();
    profile.Password.clear();
    profile.Email.clear();
}

}  // namespace

User PortableProfile::ForExport(const User& profile) {
    User copy = profile;
    ClearAccount(copy);
    return copy;
}

std::string PortableProfile::ToText(const User& profile) {
    return SaveTextCodec::Encode(Json::Dump(ForExport(profile).ToJson()));
}

PortableProfile::Read PortableProfile::FromText(std::string_view text) {
    SaveTextCodec::Decoded decoded = SaveTextCodec::Decode(text);
    if (!decoded.Ok()) return {std::nullopt, SaveTextCodec::Describe(decoded.Problem)};
    auto profile = FromBytes(decoded.Bytes);
    if (!profile) return {std::nullopt, NOT_A_PROFILE};
    return {std::move(profile), {}};
}

std::optional<User> PortableProfile::FromBytes(std::string_view bytes) {
    auto parsed = Json::Parse(bytes, "profile");
    if (!parsed.Ok) return std::nullopt;
    return FromRecord(parsed.Value);
}

std::optional<User> PortableProfile::FromRecord(const nlohmann::ordered_json& record) {
    if (!record.is_object()) return std::nullopt;
    for (const char* mark : PROFILE_MARKS)
        if (!record.contains(mark)) return std::nullopt;
    User profile;
    if (!profile.ReadJson(record)) return std::nullopt;
    return profile;
}

User PortableProfile::Adopt(const User& current, User incoming) {
    incoming.UserId = current.UserId;
    incoming.AuthId = current.AuthId;
    incoming.Password = current.Password;
    incoming.Email = current.Email;
    // The cloud copy's version belongs to this device's account: the next upload must follow it.
    incoming.SyncVersion = current.SyncVersion;
    incoming.LastSyncedTime = current.LastSyncedTime;
    // The backend knows tournament entries by account, so this account's entry stays.
    incoming.TournamentId = current.TournamentId;
    incoming.TournamentWave = current.TournamentWave;
    incoming.TournamentFinishTime = current.TournamentFinishTime;
    incoming.HighestTournamentWave = current.HighestTournamentWave;
    return incoming;
}

}  // namespace ringfort
