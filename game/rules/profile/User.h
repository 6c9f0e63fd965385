#pragma once

#include "engine/math/BigNumber.h"
#include "game/rules/profile/OfflineEarningsRecord.h"
#include "game/rules/profile/RunHistory.h"
#include "game/rules/records/ResearchSlotData.h"

#include <nlohmann/json_fwd.hpp>

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ringfort {

class RunModel;

/// The player profile: one live record owned by UserController. Field names are the keys of its
/// saved and uploaded form, in this order. Times are Unix seconds (UTC), -1 meaning not set.
class User {
public:
    /// Account id from the authentication service; "" when signed out.
    std::string UserId = "";
    /// Not written by the game.
    std::string AuthId = "";
    /// Not written by the game (the password is never stored).
    std::string Password = "";
    /// E-mail of the signed-in account.
    std::string Email = "";
    /// Time of the first session.
    int RegisterTime = -1;
    /// Not written by the game.
    int RetentionDay = 0;
    /// Runs started.
    int RunCount = 0;
    /// The very first run started straight from start-up.
    bool IsUserInGame = false;
    /// Sessions finished.
    int SessionCount = 0;
    /// Interstitial advertisements shown.
    int InterstitialCount = 0;
    /// Rewarded advertisements shown.
    int RewardedCount = 0;
    /// Version counter of the cloud copy.
    int SyncVersion = 0;
    /// Time of the last accepted cloud sync.
    int LastSyncedTime = -1;
    /// Joined tournament; "" for none.
    std::string TournamentId = "";
    /// Wave score of the current tournament attempt.
    int TournamentWave = 1;
    /// End of the joined tournament.
    int TournamentFinishTime = -1;
    /// The next tournament entry is free.
    bool TournamentFreeJoin = true;
    /// Event and tournament tickets.
    int Ticket = 0;
    /// Gems; change only through UserController::SetGem.
    int Gem = 0;
    /// Crowns; change only through UserController::SetCrown.
    BigNumber Crown = 0;
    /// Crowns earned over the profile's life.
    BigNumber TotalCrownEarned = 0;
    /// The rating dialog was answered.
    bool IsRateUsSubmitted = false;
    /// The rating dialog was shown at its first trigger.
    bool IsRateUsRequested1 = false;
    /// The rating dialog was shown at its second trigger.
    bool IsRateUsRequested2 = false;
    /// The rating dialog was shown at its third trigger.
    bool IsRateUsRequested3 = false;
    /// Best wave of the current tournament.
    int HighestTournamentWave = 0;
    /// League index 0..4.
    int TournamentLeague = 0;
    /// Name shown in tournament lists.
    std::string Nickname = "Player";
    /// Badge beside the name; -1 for none.
    int SelectedBadgeIndex = -1;
    /// Cards owned, by card name.
    std::map<std::string, int> CardCounts;
    /// Equipped cards, one per unlocked slot; "None" is an empty slot.
    std::vector<std::string> SelectedCards = {"None"};
    /// Unlocked card slots.
    int UnlockedSlotCount = 1;
    /// Seconds left of the crown multiplier.
    int CrownMultiplierRemainingTime = 0;
    /// Selected difficulty tier, from 1.
    int CurrentTier = 1;
    /// Current level of the boss event.
    int EventBossLevel = 1;
    /// Current level of the dungeon event.
    int EventDungeonLevel = 1;
    /// The next boss event entry is free.
    bool HasEventBossFreeJoin = true;
    /// The next dungeon event entry is free.
    bool HasEventDungeonFreeJoin = true;
    /// Id of the last joined boss event.
    std::string LastJoinedEventBossId = "";
    /// Id of the last joined dungeon event.
    std::string LastJoinedEventDungeonId = "";
    /// Best boss event tier.
    int HighestEventBossTier = 1;
    /// Best dungeon event tier.
    int HighestEventDungeonTier = 1;
    /// Best boss event level per tier.
    std::vector<int> HighestEventBossLevels;
    /// Best dungeon event level per tier.
    std::vector<int> HighestEventDungeonLevels;
    /// The boss event is unlocked.
    bool IsBossEventUnlocked = false;
    /// The dungeon event is unlocked.
    bool IsDungeonEventUnlocked = false;
    /// Seconds left of the rewarded game speed.
    int GameSpeedRemainingTime = 0;
    /// A run is in progress and can be resumed.
    bool IsInGame = false;
    /// Visual effects on.
    bool IsFXEnabled = true;
    /// Not used by the game's rules.
    std::vector<int> EpisodeAttemptCounts;
    /// Not used by the game's rules.
    std::vector<int> EpisodeHighestLevels;
    /// Per-tier records shown by the tier popup.
    std::vector<int> HighestTiers;
    /// Highest unlocked tier.
    int HighestTier = 1;
    /// Not used by the game's rules (UserController holds the per-session flag).
    bool IsRateUsRequestedCurrentSession = false;
    /// The backend accepted the nickname.
    bool IsNicknameSet = false;
    /// Rewarded gem videos watched today.
    int RewardedGemWatchCount = 0;
    /// Time of the last daily free-gem claim.
    int DailyFreeGemClaimTime = 0;
    /// The card help popup was opened.
    bool IsCardsPageUnlocked = false;
    /// Potions.
    int Potion = 0;
    /// Tournaments are unlocked.
    bool IsTournamentUnlocked = false;
    /// Permanent workshop level per upgrade, keyed by the WorkshopUpgrade name.
    std::map<std::string, int> WorkshopUpgradeDataLevels;
    /// Titles of the unlocked workshop groups.
    std::vector<std::string> UnlockedWorkshopUpgradeGroups;
    /// Application version, written at every start.
    std::string FirstOpenVersion = "";
    /// Research level per research type name.
    std::map<std::string, int> ResearchLevels;
    /// Research lab slots, lab i at entry i.
    std::vector<ringfort::ResearchSlotData> ResearchSlotDatas;
    /// Unlocked lab slots.
    int UnlockedResearchSlotCount = 0;
    /// Best wave per tier: entry t-1 holds tier t.
    std::vector<int> HighestWaves;
    /// The run in progress, shared with the run controller; nullptr for none.
    std::shared_ptr<ringfort::RunModel> RunModel;
    /// Not changed by the game.
    bool HasConsentIOS14 = true;
    /// Tutorial steps finished.
    int TutorialLevel = 0;
    /// Time of the last gem offer.
    int LastGemOfferTime = -1;
    /// Not changed by the game.
    int LastFloatingGemTime = -1;
    /// Selected game speed.
    float GameSpeed = 1.0f;
    /// The event the run in progress counts for (an event type's value), or -1 for an ordinary run.
    int EventRunType = -1;
    /// When the game was last seen running and the recent battle income, for the crowns paid
    /// for time away.
    OfflineEarningsRecord OfflineEarnings;
    /// The last finished runs, for the statistics page.
    ringfort::RunHistory RunHistory;
    /// Whole seconds of finished sessions over the profile's life.
    int TotalPlaySeconds = 0;

    /// Highest tier a profile records.
    static constexpr int MOST_TIERS = 1000;
    /// Most entries a list of the profile keeps.
    static constexpr size_t MOST_LIST_ENTRIES = MOST_TIERS;
    /// Highest game speed a profile keeps.
    static constexpr float MOST_GAME_SPEED = 100.0f;

    /// The count after count, staying at the largest int instead of overflowing.
    static int NextCount(int count) { return count < INT_MAX ? count + 1 : count; }

    /// The saved form: one member per field, named as the field, in declared order.
    nlohmann::ordered_json ToJson() const;
    /// Overwrites every field named in record (others keep their values). Returns false, changing
    /// nothing, when record is not an object or a named field has a value of the wrong kind.
    /// Numbers outside a field's range are brought into it; lists longer than MOST_LIST_ENTRIES
    /// are cut there.
    bool ReadJson(const nlohmann::ordered_json& record);

private:
    template <class Profile, class Visit>
    static void VisitFields(Profile& user, Visit&& visit);
};

}  // namespace ringfort
