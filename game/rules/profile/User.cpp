/*
 * Saves the profile as one JSON object and reads it back. VisitFields names each field once, with
 * a Range where its numbers need limits; ToJson passes it a visitor that picks an Encode overload
 * by the field's type, and ReadJson one that picks a Decode overload. Reading works on a copy that
 * replaces the profile only when each member found was accepted. A new field therefore needs a
 * line in VisitFields and, if its type is new, both an Encode and a Decode.
 */
#include "game/rules/profile/User.h"

#include "game/rules/profile/RunModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

using nlohmann::ordered_json;

namespace ringfort {

namespace {

// The values a number of the profile may take. A stored value outside them is brought to the
// nearest one when read: a save or a cloud profile comes from outside, and one odd field must
// neither lose the player's progress nor overflow, divide by zero or allocate without bound later.
struct Range {
    // A double holds every int exactly, so one Range type serves the int fields and the float
    // field alike.
    double Low;
    double High;
};

constexpr int INT_MOST = std::numeric_limits<int>::max();
constexpr Range COUNT{0, INT_MOST};
// The lower end is -1 rather than 0 so that a time that is not set survives a save and a load.
constexpr Range TIME{-1, INT_MOST};
// A tier selects a list entry per tier, so it is kept to a list a profile can hold.
constexpr Range TIER{1, User::MOST_TIERS};
constexpr Range LEAGUE{0, 4};
constexpr Range BADGE{-1, 1000};
constexpr Range SPEED{0, User::MOST_GAME_SPEED};
// No event (-1) or an event type.
constexpr Range EVENT_RUN{-1, 1};

}  // namespace

// Every field of the saved form, in declared order. Both directions walk this one list, so the
// written and the read form cannot drift apart.
template <class Profile, class Visit>
void User::VisitFields(Profile& user, Visit&& visit) {
    // The string is the key in existing saves. If it is changed, ReadJson no longer finds the old
    // member and the field silently keeps the value it had.
    visit("UserId", user.UserId);
    visit("AuthId", user.AuthId);
    visit("Password", user.Password);
    visit("Email", user.Email);
    visit("RegisterTime", user.RegisterTime, TIME);
    visit("RetentionDay", user.RetentionDay, COUNT);
    visit("RunCount", user.RunCount, COUNT);
    visit("IsUserInGame", user.IsUserInGame);
    visit("SessionCount", user.SessionCount, COUNT);
    visit("InterstitialCount", user.InterstitialCount, COUNT);
    visit("RewardedCount", user.RewardedCount, COUNT);
    visit("SyncVersion", user.SyncVersion, COUNT);
    visit("LastSyncedTime", user.LastSyncedTime, TIME);
    visit("TournamentId", user.TournamentId);
    visit("TournamentWave", user.TournamentWave, COUNT);
    visit("TournamentFinishTime", user.TournamentFinishTime, TIME);
    visit("TournamentFreeJoin", user.TournamentFreeJoin);
    visit("Ticket", user.Ticket, COUNT);
    visit("Gem", user.Gem, COUNT);
    // BigNumber fields pass no Range, as their Decode overload takes none.
    visit("Crown", user.Crown);
    visit("TotalCrownEarned", user.TotalCrownEarned);
    visit("IsRateUsSubmitted", user.IsRateUsSubmitted);
    visit("IsRateUsRequested1", user.IsRateUsRequested1);
    visit("IsRateUsRequested2", user.IsRateUsRequested2);
    visit("IsRateUsRequested3", user.IsRateUsRequested3);
    visit("HighestTournamentWave", user.HighestTournamentWave, COUNT);
    visit("TournamentLeague", user.TournamentLeague, LEAGUE);
    visit("Nickname", user.Nickname);
    visit("SelectedBadgeIndex", user.SelectedBadgeIndex, BADGE);
    // For a table or a list the Range applies to each value in it, not to the number of entries.
    visit("CardCounts", user.CardCounts, COUNT);
    visit("SelectedCards", user.SelectedCards);
    visit("UnlockedSlotCount", user.UnlockedSlotCount, COUNT);
    visit("CrownMultiplierRemainingTime", user.CrownMultiplierRemainingTime, COUNT);
    // The lower end of 1 matters here: per-tier lists hold tier t at entry t-1, so a tier of 0
    // would point before the first entry.
    visit("CurrentTier", user.CurrentTier, TIER);
    visit("EventBossLevel", user.EventBossLevel, COUNT);
    visit("EventDungeonLevel", user.EventDungeonLevel, COUNT);
    visit("HasEventBossFreeJoin", user.HasEventBossFreeJoin);
    visit("HasEventDungeonFreeJoin", user.HasEventDungeonFreeJoin);
    visit("LastJoinedEventBossId", user.LastJoinedEventBossId);
    visit("LastJoinedEventDungeonId", user.LastJoinedEventDungeonId);
    visit("HighestEventBossTier", user.HighestEventBossTier, TIER);
    visit("HighestEventDungeonTier", user.HighestEventDungeonTier, TIER);
    visit("HighestEventBossLevels", user.HighestEventBossLevels, COUNT);
    visit("HighestEventDungeonLevels", user.HighestEventDungeonLevels, COUNT);
    visit("IsBossEventUnlocked", user.IsBossEventUnlocked);
    visit("IsDungeonEventUnlocked", user.IsDungeonEventUnlocked);
    visit("GameSpeedRemainingTime", user.GameSpeedRemainingTime, COUNT);
    visit("IsInGame", user.IsInGame);
    visit("IsFXEnabled", user.IsFXEnabled);
    visit("EpisodeAttemptCounts", user.EpisodeAttemptCounts, COUNT);
    visit("EpisodeHighestLevels", user.EpisodeHighestLevels, COUNT);
    visit("HighestTiers", user.HighestTiers, COUNT);
    visit("HighestTier", user.HighestTier, TIER);
    visit("IsRateUsRequestedCurrentSession", user.IsRateUsRequestedCurrentSession);
    visit("IsNicknameSet", user.IsNicknameSet);
    visit("RewardedGemWatchCount", user.RewardedGemWatchCount, COUNT);
    visit("DailyFreeGemClaimTime", user.DailyFreeGemClaimTime, TIME);
    visit("IsCardsPageUnlocked", user.IsCardsPageUnlocked);
    visit("Potion", user.Potion, COUNT);
    visit("IsTournamentUnlocked", user.IsTournamentUnlocked);
    visit("WorkshopUpgradeDataLevels", user.WorkshopUpgradeDataLevels, COUNT);
    visit("UnlockedWorkshopUpgradeGroups", user.UnlockedWorkshopUpgradeGroups);
    visit("FirstOpenVersion", user.FirstOpenVersion);
    visit("ResearchLevels", user.ResearchLevels, COUNT);
    visit("ResearchSlotDatas", user.ResearchSlotDatas);
    visit("UnlockedResearchSlotCount", user.UnlockedResearchSlotCount, COUNT);
    visit("HighestWaves", user.HighestWaves, COUNT);
    // The run is written inside the profile, or as null when there is none, and Decode turns null
    // back into an empty pointer.
    visit("RunModel", user.RunModel);
    visit("HasConsentIOS14", user.HasConsentIOS14);
    visit("TutorialLevel", user.TutorialLevel, COUNT);
    visit("LastGemOfferTime", user.LastGemOfferTime, TIME);
    visit("LastFloatingGemTime", user.LastFloatingGemTime, TIME);
    visit("GameSpeed", user.GameSpeed, SPEED);
    visit("EventRunType", user.EventRunType, EVENT_RUN);
    visit("OfflineEarnings", user.OfflineEarnings);
    visit("RunHistory", user.RunHistory);
    visit("TotalPlaySeconds", user.TotalPlaySeconds, COUNT);
}

namespace {

// --- writing ---

ordered_json Encode(const std::shared_ptr<RunModel>& run) { return run ? run->ToJson() : ordered_json(); }
ordered_json Encode(const std::string& value) { return value; }
ordered_json Encode(int value) { return value; }
// Without this overload a bool would be promoted to int and written as 1 or 0, which the bool
// Decode refuses.
ordered_json Encode(bool value) { return value; }
// A value that is not finite would be written as null, which no reader takes back.
ordered_json Encode(float value) { return std::isfinite(value) ? value : 0.0f; }
ordered_json Encode(const BigNumber& value) { return value.ToSaveString(); }
ordered_json Encode(const OfflineEarningsRecord& record) { return record.ToJson(); }

ordered_json Encode(const ringfort::RunHistory& history) { return history.ToJson(); }

// The enumerations are saved by name, so reordering their members does not change the meaning of a
// save, but renaming one makes Decode refuse it.
ordered_json Encode(const ringfort::ResearchSlotData& slot) {
    ordered_json record = ordered_json::object();
    record["Status"] = std::string(EnumName(slot.Status));
    record["StartTime"] = slot.StartTime;
    record["ResearchType"] = std::string(EnumName(slot.ResearchType));
    record["Level"] = slot.Level;
    return record;
}

template <class T>
ordered_json Encode(const std::vector<T>& list) {
    ordered_json array = ordered_json::array();
    // The overload for the element type has to be declared above this template, since a function
    // in this unnamed namespace that is declared later is not found for the call.
    for (const auto& item : list) array.push_back(Encode(item));
    return array;
}

ordered_json Encode(const std::map<std::string, int>& table) {
    ordered_json object = ordered_json::object();
    for (const auto& [key, value] : table) object[key] = value;
    return object;
}

// --- reading: each returns false, leaving the target as it was, on a value of the wrong kind ---

bool Decode(const ordered_json& json, std::string& out) {
    if (!json.is_string()) return false;
    out = json.get<std::string>();
    return true;
}

bool Decode(const ordered_json& json, int& out) {
    if (!json.is_number_integer()) return false;
    if (json.is_number_unsigned()) {
        auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(value);
        return true;
    }
    auto value = json.get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}

bool Decode(const ordered_json& json, int& out, Range range) {
    int value = 0;
    if (!Decode(json, value)) return false;
    // A tier of 0 becomes 1 and a tier of 5000 becomes 1000; the cast back is exact because both
    // bounds are whole numbers within int.
    out = static_cast<int>(std::clamp<double>(value, range.Low, range.High));
    return true;
}

bool Decode(const ordered_json& json, bool& out) {
    if (!json.is_boolean()) return false;
    out = json.get<bool>();
    return true;
}

bool Decode(const ordered_json& json, float& out, Range range) {
    // Any JSON number is taken, so a speed written as 2 reads as 2.0.
    if (!json.is_number()) return false;
    // Clamped before it is narrowed, because a double too large for float has no defined
    // conversion; 1e300 becomes 100.
    out = static_cast<float>(std::clamp(json.get<double>(), range.Low, range.High));
    return true;
}

bool Decode(const ordered_json& json, BigNumber& out) {
    std::optional<BigNumber> value;
    // Encode writes a string, but a plain JSON number is accepted too. Any other kind, or a string
    // Parse cannot read, leaves value empty and is refused.
    if (json.is_string())
        value = BigNumber::Parse(json.get<std::string>());
    else if (json.is_number())
        value = BigNumber(json.get<double>());
    if (!value) return false;
    out = *value;
    return true;
}

template <class E>
bool DecodeName(const ordered_json& json, E& out) {
    if (!json.is_string()) return false;
    auto member = EnumFromName<E>(json.get<std::string>());
    // An unknown name is a failure, not a fallback to a default, and it refuses the slot and with
    // it the whole profile.
    if (!member) return false;
    out = *member;
    return true;
}

bool Decode(const ordered_json& json, ringfort::ResearchSlotData& out) {
    if (!json.is_object()) return false;
    // Starts from a default slot, not from out, so members absent from the JSON get their defaults
    // rather than the old slot's values.
    ringfort::ResearchSlotData slot;
    bool ok = true;
    if (auto it = json.find("Status"); it != json.end()) ok = ok && DecodeName(*it, slot.Status);
    if (auto it = json.find("StartTime"); it != json.end()) ok = ok && Decode(*it, slot.StartTime, TIME);
    if (auto it = json.find("ResearchType"); it != json.end()) ok = ok && DecodeName(*it, slot.ResearchType);
    if (auto it = json.find("Level"); it != json.end()) ok = ok && Decode(*it, slot.Level, COUNT);
    if (ok) out = slot;
    return ok;
}

bool Decode(const ordered_json& json, OfflineEarningsRecord& out) {
    auto record = OfflineEarningsRecord::FromJson(json);
    if (!record) return false;
    out = std::move(*record);
    return true;
}

bool Decode(const ordered_json& json, std::shared_ptr<RunModel>& out) {
    // Null is a valid value meaning no run, and it clears the pointer. An absent member never gets
    // here, so the profile then keeps the run it had.
    if (json.is_null()) {
        out.reset();
        return true;
    }
    auto run = RunModel::FromJson(json);
    if (!run) return false;
    // Points out at a new object instead of writing into the old one. The copy made by ReadJson
    // shares its run with the live profile, so writing through the pointer would alter that run
    // even when the read fails later. After a successful read, other holders of the old pointer no
    // longer share the profile's run.
    out = std::move(run);
    return true;
}

// The history is only a record of past runs: entries it cannot read are dropped rather than
// refusing the whole profile.
bool Decode(const ordered_json& json, ringfort::RunHistory& out) {
    out = ringfort::RunHistory::FromJson(json);
    return true;
}

// Lists hold an entry per tier, card slot or lab at most; longer ones are cut there.
template <class T, class... Bounds>
bool Decode(const ordered_json& json, std::vector<T>& out, Bounds... range) {
    if (!json.is_array()) return false;
    // The size is capped before anything is allocated, so an array of a million entries makes a
    // list of 1000. Entries past the cut are not looked at, so their kind does not matter.
    std::vector<T> list(std::min<size_t>(json.size(), User::MOST_LIST_ENTRIES));
    for (size_t i = 0; i < list.size(); ++i)
        if (!Decode(json[i], list[i], range...)) return false;
    out = std::move(list);
    return true;
}

bool Decode(const ordered_json& json, std::map<std::string, int>& out, Range range) {
    if (!json.is_object()) return false;
    std::map<std::string, int> table;
    // Fills a new table that replaces the old one whole: keys missing from the JSON disappear
    // rather than keeping their old values. One bad value drops the new table.
    for (const auto& [key, value] : json.items())
        if (!Decode(value, table[key], range)) return false;
    out = std::move(table);
    return true;
}

}  // namespace

ordered_json User::ToJson() const {
    ordered_json record = ordered_json::object();
    // The trailing pack swallows the Range, so values are written as they are and limits apply
    // only on reading.
    VisitFields(*this, [&](const char* name, const auto& field, auto&&...) { record[name] = Encode(field); });
    return record;
}

bool User::ReadJson(const ordered_json& record) {
    if (!record.is_object()) return false;
    // Read into a copy first so that a bad member half-way leaves this record untouched.
    User read = *this;
    bool ok = true;
    VisitFields(read, [&](const char* name, auto& field, auto&&... range) {
        // VisitFields cannot be stopped half-way, so after a failure the remaining visits return
        // here. Without this line a later good member would set ok back to true and hide the
        // failure.
        if (!ok) return;
        auto found = record.find(name);
        // A member absent from record leaves the value copied from this profile, which lets a save
        // that lacks newer fields still load. Members that VisitFields does not name are ignored.
        if (found != record.end()) ok = Decode(*found, field, range...);
    });
    if (ok) *this = std::move(read);
    return ok;
}

}  // namespace ringfort
