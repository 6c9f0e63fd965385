#include "game/rules/profile/User.h"

#include "game/rules/profile/RunModel.h"

#include <limits>

using nlohmann::ordered_json;

namespace ringfort {

// Every field of the saved form, in declared order. Both directions walk this one list, so the
// written and the read form cannot drift apart.
template <class Profile, class Visit>
void User::VisitFields(Profile& user, Visit&& visit) {
    visit("UserId", user.UserId);
    visit("AuthId", user.AuthId);
    visit("Password", user.Password);
    visit("Email", user.Email);
    visit("RegisterTime", user.RegisterTime);
    visit("RetentionDay", user.RetentionDay);
    visit("RunCount", user.RunCount);
    visit("IsUserInGame", user.IsUserInGame);
    visit("SessionCount", user.SessionCount);
    visit("InterstitialCount", user.InterstitialCount);
    visit("RewardedCount", user.RewardedCount);
    visit("SyncVersion", user.SyncVersion);
    visit("LastSyncedTime", user.LastSyncedTime);
    visit("TournamentId", user.TournamentId);
    visit("TournamentWave", user.TournamentWave);
    visit("TournamentFinishTime", user.TournamentFinishTime);
    visit("TournamentFreeJoin", user.TournamentFreeJoin);
    visit("Ticket", user.Ticket);
    visit("Gem", user.Gem);
    visit("Crown", user.Crown);
    visit("TotalCrownEarned", user.TotalCrownEarned);
    visit("IsRateUsSubmitted", user.IsRateUsSubmitted);
    visit("IsRateUsRequested1", user.IsRateUsRequested1);
    visit("IsRateUsRequested2", user.IsRateUsRequested2);
    visit("IsRateUsRequested3", user.IsRateUsRequested3);
    visit("HighestTournamentWave", user.HighestTournamentWave);
    visit("TournamentLeague", user.TournamentLeague);
    visit("Nickname", user.Nickname);
    visit("SelectedBadgeIndex", user.SelectedBadgeIndex);
    visit("CardCounts", user.CardCounts);
    visit("SelectedCards", user.SelectedCards);
    visit("UnlockedSlotCount", user.UnlockedSlotCount);
    visit("CrownMultiplierRemainingTime", user.CrownMultiplierRemainingTime);
    visit("CurrentTier", user.CurrentTier);
    visit("EventBossLevel", user.EventBossLevel);
    visit("EventDungeonLevel", user.EventDungeonLevel);
    visit("HasEventBossFreeJoin", user.HasEventBossFreeJoin);
    visit("HasEventDungeonFreeJoin", user.HasEventDungeonFreeJoin);
    visit("LastJoinedEventBossId", user.LastJoinedEventBossId);
    visit("LastJoinedEventDungeonId", user.LastJoinedEventDungeonId);
    visit("HighestEventBossTier", user.HighestEventBossTier);
    visit("HighestEventDungeonTier", user.HighestEventDungeonTier);
    visit("HighestEventBossLevels", user.HighestEventBossLevels);
    visit("HighestEventDungeonLevels", user.HighestEventDungeonLevels);
    visit("IsBossEventUnlocked", user.IsBossEventUnlocked);
    visit("IsDungeonEventUnlocked", user.IsDungeonEventUnlocked);
    visit("GameSpeedRemainingTime", user.GameSpeedRemainingTime);
    visit("IsInGame", user.IsInGame);
    visit("IsFXEnabled", user.IsFXEnabled);
    visit("EpisodeAttemptCounts", user.EpisodeAttemptCounts);
    visit("EpisodeHighestLevels", user.EpisodeHighestLevels);
    visit("HighestTiers", user.HighestTiers);
    visit("HighestTier", user.HighestTier);
    visit("IsRateUsRequestedCurrentSession", user.IsRateUsRequestedCurrentSession);
    visit("IsNicknameSet", user.IsNicknameSet);
    visit("RewardedGemWatchCount", user.RewardedGemWatchCount);
    visit("DailyFreeGemClaimTime", user.DailyFreeGemClaimTime);
    visit("IsCardsPageUnlocked", user.IsCardsPageUnlocked);
    visit("Potion", user.Potion);
    visit("IsTournamentUnlocked", user.IsTournamentUnlocked);
    visit("WorkshopUpgradeDataLevels", user.WorkshopUpgradeDataLevels);
    visit("UnlockedWorkshopUpgradeGroups", user.UnlockedWorkshopUpgradeGroups);
    visit("FirstOpenVersion", user.FirstOpenVersion);
    visit("ResearchLevels", user.ResearchLevels);
    visit("ResearchSlotDatas", user.ResearchSlotDatas);
    visit("UnlockedResearchSlotCount", user.UnlockedResearchSlotCount);
    visit("HighestWaves", user.HighestWaves);
    visit("RunModel", user.RunModel);
    visit("HasConsentIOS14", user.HasConsentIOS14);
    visit("TutorialLevel", user.TutorialLevel);
    visit("LastGemOfferTime", user.LastGemOfferTime);
    visit("LastFloatingGemTime", user.LastFloatingGemTime);
    visit("GameSpeed", user.GameSpeed);
}

namespace {

// --- writing ---

ordered_json Encode(const std::shared_ptr<RunModel>& run) { return run ? run->ToJson() : ordered_json(); }
ordered_json Encode(const std::string& value) { return value; }
ordered_json Encode(int value) { return value; }
ordered_json Encode(bool value) { return value; }
ordered_json Encode(float value) { return value; }
ordered_json Encode(const BigNumber& value) { return value.ToSaveString(); }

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

bool Decode(const ordered_json& json, bool& out) {
    if (!json.is_boolean()) return false;
    out = json.get<bool>();
    return true;
}

bool Decode(const ordered_json& json, float& out) {
    if (!json.is_number()) return false;
    out = json.get<float>();
    return true;
}

bool Decode(const ordered_json& json, BigNumber& out) {
    std::optional<BigNumber> value;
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
    if (!member) return false;
    out = *member;
    return true;
}

bool Decode(const ordered_json& json, ringfort::ResearchSlotData& out) {
    if (!json.is_object()) return false;
    ringfort::ResearchSlotData slot;
    bool ok = true;
    if (auto it = json.find("Status"); it != json.end()) ok = ok && DecodeName(*it, slot.Status);
    if (auto it = json.find("StartTime"); it != json.end()) ok = ok && Decode(*it, slot.StartTime);
    if (auto it = json.find("ResearchType"); it != json.end()) ok = ok && DecodeName(*it, slot.ResearchType);
    if (auto it = json.find("Level"); it != json.end()) ok = ok && Decode(*it, slot.Level);
    if (ok) out = slot;
    return ok;
}

bool Decode(const ordered_json& json, std::shared_ptr<RunModel>& out) {
    if (json.is_null()) {
        out.reset();
        return true;
    }
    auto run = RunModel::FromJson(json);
    if (!run) return false;
    out = std::move(run);
    return true;
}

template <class T>
bool Decode(const ordered_json& json, std::vector<T>& out) {
    if (!json.is_array()) return false;
    std::vector<T> list(json.size());
    for (size_t i = 0; i < json.size(); ++i)
        if (!Decode(json[i], list[i])) return false;
    out = std::move(list);
    return true;
}

bool Decode(const ordered_json& json, std::map<std::string, int>& out) {
    if (!json.is_object()) return false;
    std::map<std::string, int> table;
    for (const auto& [key, value] : json.items())
        if (!Decode(value, table[key])) return false;
    out = std::move(table);
    return true;
}

}  // namespace

ordered_json User::ToJson() const {
    ordered_json record = ordered_json::object();
    VisitFields(*this, [&](const char* name, const auto& field) { record[name] = Encode(field); });
    return record;
}

bool User::ReadJson(const ordered_json& record) {
    if (!record.is_object()) return false;
    // Read into a copy first so that a bad member half-way leaves this record untouched.
    User read = *this;
    bool ok = true;
    VisitFields(read, [&](const char* name, auto& field) {
        if (!ok) return;
        auto found = record.find(name);
        if (found != record.end()) ok = Decode(*found, field);
    });
    if (ok) *this = std::move(read);
    return ok;
}

}  // namespace ringfort
