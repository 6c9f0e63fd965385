/*
 * Checks one set of storage rules against each available backend, so that SQLite and PostgreSQL
 * have to behave alike. gtest runs every TEST_P once per backend name, and SetUp opens an empty
 * database each time, so tests share no rows and can count on exact totals. Times are passed into
 * the calls as fixed values around NOW and FINISH, which makes expiry and finish limits testable
 * to the second. The racing tests let several threads work on one storage and check the totals
 * after joining them; two of them open a second database with one connection per thread.
 */
#include <atomic>
#include <map>
#include <thread>

#include <gtest/gtest.h>

#include "tests/server/StorageBackends.h"

using namespace backend;

namespace {

constexpr int64_t NOW = 1798624800;
// One day after NOW, in seconds. The finish second no longer belongs to the round: a score at
// FINISH - 1 counts, one at FINISH does not.
constexpr int64_t FINISH = NOW + 86400;

class StorageContract : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        _under = StorageBackends::Open(GetParam());
        store = _under->Get();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use store
        // without checking it for null.
        ASSERT_NE(store, nullptr) << GetParam() << " did not open";
    }

    std::string Account(const std::string& name) {
        AccountRecord account{"id-" + name, name + "@example.com", "hash-" + name, NOW};
        EXPECT_EQ(store->CreateAccount(account), StoreStatus::Ok);
        return account.UserId;
    }

    // Returns the id the storage answers with. Callers must use that one and not the "t-" id
    // passed in: id-j0 and id-j1 pass different ids but are expected to end up in the same
    // tournament.
    std::string Join(const std::string& userId, int capacity = 30, int64_t finish = FINISH, int64_t now = NOW) {
        auto joined = store->JoinTournament({userId, finish, capacity, now, "t-" + userId});
        EXPECT_TRUE(joined.Ok());
        return joined.Value;
    }

    std::unique_ptr<StorageUnderTest> _under;
    // Borrowed from _under, which owns the storage, so it must not be deleted or used after the
    // fixture is gone.
    Storage* store = nullptr;
};

TEST_P(StorageContract, AccountsAreUniqueByEmailAndFoundByEmailOrId) {
    std::string id = Account("ann");
    // The id is new and the address is taken, so the address alone must be enough for a refusal.
    EXPECT_EQ(store->CreateAccount({"other-id", "ann@example.com", "h", NOW}), StoreStatus::Exists);
    auto byEmail = store->FindAccountByEmail("ann@example.com");
    ASSERT_TRUE(byEmail.Ok());
    EXPECT_EQ(byEmail.Value.UserId, id);
    EXPECT_EQ(byEmail.Value.PasswordHash, "hash-ann");
    EXPECT_EQ(store->FindAccountById(id).Value.Email, "ann@example.com");
    EXPECT_EQ(store->FindAccountByEmail("nobody@example.com").Status, StoreStatus::NotFound);
    // Pasted into the SQL text, this id would make the condition true for each row; bound as a
    // plain value it matches none.
    EXPECT_EQ(store->FindAccountById("' OR '1'='1").Status, StoreStatus::NotFound);
    auto player = store->GetPlayer(id);
    // Nothing here writes a player, so these are the defaults of the row that comes with a new
    // account.
    EXPECT_EQ(player.Value.Nickname, "Player");
    EXPECT_EQ(player.Value.League, 0);
    EXPECT_EQ(player.Value.Badge, -1);
}

TEST_P(StorageContract, ConcurrentSignUpsAllSucceedAndRacingOnesForOneEmailLeaveOneAccount) {
    // Enough connections to collide often: conflicts between them must never fail a sign-up.
    constexpr int THREADS = 16;
    // Must be a multiple of THREADS, because the expected total relies on 160 / 16 = 10 addresses
    // per thread without a remainder.
    constexpr int EMAILS = 160;
    auto busy = StorageBackends::Open(GetParam(), THREADS);
    Storage* shared = busy->Get();
    ASSERT_NE(shared, nullptr);
    std::vector<std::thread> threads;
    std::atomic<int> created{0};
    std::atomic<int> exists{0};
    std::atomic<int> failed{0};
    // Each thread signs up addresses of its own and races every other thread for a common one.
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([&, t] {
            // Round 0 is the common address, and rounds 1 to 10 are the thread's own. Thread 0
            // takes racer0 to racer9, thread 1 takes racer10 to racer19, and thread 15 ends at
            // racer159, so no two threads share a racer address.
            for (int e = 0; e < EMAILS / THREADS + 1; ++e) {
                std::string email = e == 0 ? "everyone@example.com"
                                           : "racer" + std::to_string(t * (EMAILS / THREADS) + e - 1) + "@example.com";
                // The thread number makes the ids differ even for the common address, so a clash
                // can come from the email alone.
                StoreStatus status = shared->CreateAccount({"id-" + std::to_string(t) + "-" + email, email, "h", NOW});
                // All three operands are atomics of the same type, so the conditional yields the
                // chosen counter itself and the increment is atomic.
                ++(status == StoreStatus::Ok ? created : status == StoreStatus::Exists ? exists : failed);
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failed.load(), 0);
    // The 160 own addresses plus one winner for the common address make 161; the other 15 threads
    // get Exists. Together that is 16 threads times 11 attempts.
    EXPECT_EQ(created.load(), EMAILS + 1);
    EXPECT_EQ(exists.load(), THREADS - 1);
    auto account = shared->FindAccountByEmail("everyone@example.com");
    ASSERT_TRUE(account.Ok());
    EXPECT_TRUE(shared->GetPlayer(account.Value.UserId).Ok());  // the player row came with it
}

TEST_P(StorageContract, RefusedWritesLogNoValues) {
    // A token for an account that does not exist breaks the foreign key. PostgreSQL's detail lines
    // would repeat the row's values, and a row can hold a password hash or a profile.
    testing::internal::CaptureStderr();
    StoreStatus status = store->StoreRefreshToken("digest-of-a-token", "no-such-user-4711", NOW);
    std::string log = testing::internal::GetCapturedStderr();
    // The missing account is reported as a general failure here, not as NotFound.
    EXPECT_EQ(status, StoreStatus::Failed);
    EXPECT_EQ(log.find("no-such-user-4711"), std::string::npos) << log;
    EXPECT_EQ(log.find("digest-of-a-token"), std::string::npos) << log;
    // SQLite reports constraint failures to the caller only; PostgreSQL logs the message itself.
    if (GetParam() == "postgresql") {
        EXPECT_NE(log.find("foreign key constraint"), std::string::npos) << log;
    }
}

TEST_P(StorageContract, ResetPasswordSpendsTheCodeAndRevokesTokens) {
    std::string id = Account("bob");
    ASSERT_EQ(store->StoreRefreshToken("rt1", id, NOW), StoreStatus::Ok);
    ASSERT_EQ(store->StoreOobCode("code", id, NOW + 3600), StoreStatus::Ok);
    // A second code for the same account, never used itself, shows whether a reset with the first
    // one cancels the rest.
    ASSERT_EQ(store->StoreOobCode("second", id, NOW + 3600), StoreStatus::Ok);
    EXPECT_FALSE(store->FindRefreshToken("rt1").Value.Revoked);
    EXPECT_EQ(store->ResetPassword("code", "new-hash", NOW + 3600).Status,
              StoreStatus::NotFound);  // expired at that second
    // Succeeds with the same code, so the expired attempt above must not have spent it.
    auto reset = store->ResetPassword("code", "new-hash", NOW + 10);
    ASSERT_TRUE(reset.Ok());
    EXPECT_EQ(reset.Value.PasswordHash, "new-hash");
    EXPECT_TRUE(store->FindRefreshToken("rt1").Value.Revoked);
    EXPECT_EQ(store->ResetPassword("code", "x", NOW + 11).Status, StoreStatus::NotFound);
    // This code would be valid until NOW + 3600, so NotFound at NOW + 11 means that the reset
    // cancelled it.
    EXPECT_EQ(store->ResetPassword("second", "x", NOW + 11).Status, StoreStatus::NotFound);
    EXPECT_EQ(store->FindRefreshToken("unknown").Status, StoreStatus::NotFound);
}

TEST_P(StorageContract, CodesAreFoundWithoutBeingSpent) {
    std::string id = Account("finn");
    ASSERT_EQ(store->StoreOobCode("code", id, NOW + 3600), StoreStatus::Ok);
    // The second look would fail if the first had used the code up.
    for (int look = 0; look < 2; ++look) {
        auto found = store->FindOobCode("code", NOW + 10);
        ASSERT_TRUE(found.Ok());
        EXPECT_EQ(found.Value, id);
    }
    EXPECT_EQ(store->FindOobCode("code", NOW + 3600).Status, StoreStatus::NotFound);  // expired at that second
    EXPECT_EQ(store->FindOobCode("other", NOW).Status, StoreStatus::NotFound);
    ASSERT_TRUE(store->ResetPassword("code", "new-hash", NOW + 10).Ok());
    // The code's time has not run out yet, so it is missing because the reset spent it.
    EXPECT_EQ(store->FindOobCode("code", NOW + 11).Status, StoreStatus::NotFound);
}

TEST_P(StorageContract, EachSignInKeepsItsOwnRefreshToken) {
    std::string ann = Account("rann");
    std::string bob = Account("rbob");
    ASSERT_EQ(store->StoreRefreshToken("ann-1", ann, NOW), StoreStatus::Ok);
    ASSERT_EQ(store->StoreRefreshToken("bob-1", bob, NOW + 1), StoreStatus::Ok);
    // Ann's second token must neither replace nor revoke her first one. Bob's token in between
    // shows that the accounts are kept apart.
    ASSERT_EQ(store->StoreRefreshToken("ann-2", ann, NOW + 2), StoreStatus::Ok);
    struct Case {
        const char* Token;
        bool Revoked;
        int64_t CreatedAt;
    };
    for (const Case& c : {Case{"ann-1", false, NOW}, Case{"bob-1", false, NOW + 1}, Case{"ann-2", false, NOW + 2}}) {
        auto found = store->FindRefreshToken(c.Token);
        ASSERT_TRUE(found.Ok()) << c.Token;
        EXPECT_EQ(found.Value.Revoked, c.Revoked) << c.Token;
        EXPECT_EQ(found.Value.CreatedAt, c.CreatedAt) << c.Token;
    }
}

TEST_P(StorageContract, ProfilesFollowTheVersionRuleAndKeepBytesExactly) {
    std::string id = Account("cy");
    // The length has to be given because the first byte is zero: built from the literal alone, the
    // string would be empty. The bytes 0xfe and 0xff occur in no UTF-8 text, and the quotes and
    // the backslash would upset a statement put together as text.
    std::string bytes("\0\x01\xfe\xff'\"\\", 7);
    EXPECT_EQ(store->GetProfile(id).Status, StoreStatus::NotFound);
    auto first = store->PutProfileIfNewer(id, {3, bytes}, NOW);
    ASSERT_TRUE(first.Ok());
    EXPECT_TRUE(first.Value.Stored);
    // Version 3 equals the stored one and 2 is below it, so a version must be strictly higher to
    // be stored. A refusal carries the current profile, which saves the caller a second read.
    for (int64_t version : {3, 2}) {
        auto refused = store->PutProfileIfNewer(id, {version, "other"}, NOW);
        EXPECT_FALSE(refused.Value.Stored) << version;
        EXPECT_EQ(refused.Value.Current.SyncVersion, 3);
        EXPECT_EQ(refused.Value.Current.Data, bytes);
    }
    EXPECT_TRUE(store->PutProfileIfNewer(id, {4, "newer"}, NOW).Value.Stored);
    EXPECT_EQ(store->GetProfile(id).Value.Data, "newer");
    EXPECT_EQ(store->DeleteProfile(id), StoreStatus::Ok);
    EXPECT_EQ(store->GetProfile(id).Status, StoreStatus::NotFound);
    // Deleting also forgets the version: 1 is accepted although 4 was stored before.
    EXPECT_TRUE(store->PutProfileIfNewer(id, {1, "after erase"}, NOW).Value.Stored);
}

TEST_P(StorageContract, ConcurrentUploadsLeaveTheHighestVersion) {
    std::string id = Account("dee");
    std::vector<std::thread> threads;
    std::atomic<int> stored{0};
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            // Thread t uploads t, t + 8 and so on up to t + 72, so the eight threads cover 0 to 79
            // once each. Version 79 is higher than all others, so it must be stored whenever it
            // arrives and nothing may replace it.
            for (int v = t; v < 80; v += 8)
                if (store->PutProfileIfNewer(id, {v, "v" + std::to_string(v)}, NOW).Value.Stored) ++stored;
        });
    }
    for (auto& thread : threads) thread.join();
    auto profile = store->GetProfile(id);
    EXPECT_EQ(profile.Value.SyncVersion, 79);
    EXPECT_EQ(profile.Value.Data, "v79");
    // How many uploads are stored depends on how the threads interleave, so just a minimum is
    // checked.
    EXPECT_GE(stored.load(), 1);
}

TEST_P(StorageContract, JoiningGroupsByCapacityAndKeepsARunningSeat) {
    std::vector<std::string> ids;
    // With two seats each, j0 and j1 share a tournament, j2 and j3 share the next, and j4 gets a
    // third.
    for (int i = 0; i < 5; ++i) ids.push_back(Join(Account("j" + std::to_string(i)), 2));
    EXPECT_EQ(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);
    EXPECT_EQ(ids[2], ids[3]);
    EXPECT_NE(ids[3], ids[4]);
    // The first tournament is full by now, so the seat already held must win over the search for a
    // free one.
    EXPECT_EQ(Join("id-j0", 2), ids[0]);  // already seated in a running round
    auto tournament = store->GetTournament(ids[0]);
    ASSERT_TRUE(tournament.Ok());
    ASSERT_EQ(tournament.Value.Users.size(), 2u);
    EXPECT_EQ(tournament.Value.Users[0].UserId, "id-j0");
    EXPECT_EQ(tournament.Value.Users[0].JoinOrder, 1);
    EXPECT_EQ(tournament.Value.Users[1].JoinOrder, 2);
    EXPECT_EQ(tournament.Value.FinishTime, FINISH);
    // A user without an account is turned away even though the last tournament still has a free
    // seat.
    EXPECT_EQ(store->JoinTournament({"id-nobody", FINISH, 2, NOW, "t-x"}).Status, StoreStatus::NotFound);
}

TEST_P(StorageContract, ConcurrentJoinsNeverOverfillATournament) {
    std::vector<std::string> users;
    // The accounts are created before the threads start, so the threads compete for seats and
    // nothing else.
    for (int i = 0; i < 40; ++i) users.push_back(Account("c" + std::to_string(i)));
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            // Thread t takes every eighth user from t on, five each, so each user joins once in
            // this phase.
            for (size_t i = static_cast<size_t>(t); i < users.size(); i += 8)
                EXPECT_TRUE(store->JoinTournament({users[i], FINISH, 7, NOW, "t-" + users[i]}).Ok());
        });
    }
    for (auto& thread : threads) thread.join();
    std::map<std::string, int> sizes;
    for (const auto& user : users) sizes[Join(user, 7)]++;  // a seated player gets their seat back
    // Six is the least that can hold them: five full tournaments seat 35, and the sixth takes the
    // other 5. A seventh would mean that one was opened while seats were still free.
    EXPECT_EQ(sizes.size(), 6u);                            // 40 players, 7 per tournament
    for (const auto& [id, count] : sizes) {
        EXPECT_LE(count, 7);
        // The ids handed to the players and the stored member list must agree, so a player counted
        // in one but absent from the other shows up here.
        EXPECT_EQ(store->GetTournament(id).Value.Users.size(), static_cast<size_t>(count));
    }
}

TEST_P(StorageContract, ScoresKeepTheBestUntilTheFinish) {
    std::string id = Join(Account("sc"));
    // Has an account but no seat, which tells NotMember apart from an unknown user.
    Account("outsider");
    struct Case {
        std::string Tournament;
        std::string User;
        int Point;
        int64_t Now;
        ScoreOutcome Outcome;
    };
    // The order matters, since the rows run against one tournament and build on each other. 10 is
    // the first score, a second 10 and a 4 do not beat it, 11 does in the last second, and 50
    // arrives too late. That leaves 11 for the check after the loop.
    const Case cases[] = {
        {id, "id-sc", 10, NOW, ScoreOutcome::Raised},
        {id, "id-sc", 10, NOW, ScoreOutcome::Kept},
        {id, "id-sc", 4, NOW, ScoreOutcome::Kept},
        {id, "id-sc", 11, FINISH - 1, ScoreOutcome::Raised},
        {id, "id-sc", 50, FINISH, ScoreOutcome::Finished},
        {id, "id-outsider", 5, NOW, ScoreOutcome::NotMember},
        {"missing", "id-sc", 5, NOW, ScoreOutcome::NotFound},
    };
    for (const auto& c : cases) {
        auto outcome = store->SubmitScore(c.Tournament, c.User, c.Point, c.Now);
        // A score that is not taken is still a successful call; the reason is in the value, not in
        // the status.
        ASSERT_TRUE(outcome.Ok());
        EXPECT_EQ(outcome.Value, c.Outcome) << c.User << " " << c.Point << " " << c.Now;
    }
    EXPECT_EQ(store->GetTournament(id).Value.Users[0].Point, 11);
}

TEST_P(StorageContract, SettlementAppliesLeaguesExactlyOnce) {
    std::string a = Account("sa");
    std::string b = Account("sb");
    std::string id = Join(a);
    Join(b);
    // A tournament falls due at its finish second, so one second earlier the list is empty.
    EXPECT_TRUE(store->DueTournaments(FINISH - 1, 10).Value.empty());
    auto due = store->DueTournaments(FINISH, 10);
    ASSERT_EQ(due.Value.size(), 1u);
    EXPECT_EQ(due.Value[0].Users.size(), 2u);
    EXPECT_EQ(store->ApplySettlement({id, {{a, 1}, {b, 2}}, {}}), StoreStatus::Ok);
    EXPECT_EQ(store->ApplySettlement({id, {{a, 3}}, {}}), StoreStatus::Ok);  // already settled: ignored
    // League 1 rather than 3 shows that the second settlement was dropped.
    EXPECT_EQ(store->GetPlayer(a).Value.League, 1);
    EXPECT_EQ(store->GetPlayer(b).Value.League, 2);
    // The finish has long been reached at FINISH + 10, so the list can be empty just because the
    // tournament is settled.
    EXPECT_TRUE(store->DueTournaments(FINISH + 10, 10).Value.empty());
    // The next round groups by the new league.
    auto next = store->JoinTournament({a, FINISH + 86400, 30, FINISH + 1, "next-a"});
    // The join happened at FINISH + 1, when the old seat no longer holds the player, so a new
    // tournament is opened with the league from the settlement.
    EXPECT_EQ(store->GetTournament(next.Value).Value.League, 1);
}

TEST_P(StorageContract, ScoresRememberWhenTheyWereReached) {
    std::string a = Account("ra");
    std::string b = Account("rb");
    std::string id = Join(a);
    Join(b);
    // The player who joined second scores first, so join order and score order differ in the
    // checks below.
    ASSERT_EQ(store->SubmitScore(id, b, 7, NOW + 5).Value, ScoreOutcome::Raised);
    ASSERT_EQ(store->SubmitScore(id, a, 7, NOW + 9).Value, ScoreOutcome::Raised);
    ASSERT_EQ(store->SubmitScore(id, b, 7, NOW + 20).Value, ScoreOutcome::Kept);  // an equal report keeps the time
    auto tournament = store->GetTournament(id);
    ASSERT_TRUE(tournament.Ok());
    EXPECT_FALSE(tournament.Value.Settled);
    // Users stay in join order: a is at index 0 although b reached 7 points four seconds earlier.
    EXPECT_EQ(tournament.Value.Users[0].ScoredAt, NOW + 9);
    EXPECT_EQ(tournament.Value.Users[1].ScoredAt, NOW + 5);
    // Ranks stay 0 until a settlement sets them, even when scores exist.
    EXPECT_EQ(tournament.Value.Users[0].FinalRank, 0);
}

TEST_P(StorageContract, SettlementFixesRanksAndPrizesAndAClaimPaysOnce) {
    std::string a = Account("ca");
    std::string b = Account("cb");
    std::string outsider = Account("co");
    std::string id = Join(a);
    Join(b);
    EXPECT_EQ(store->ClaimPrize(id, a, NOW).Value.Outcome, ClaimOutcome::NotSettled);
    // Leagues and prizes are separate lists, and b appears in the second alone. The entry {a, 1,
    // 100, 16000} becomes FinalRank 1, PrizeGem 100 and PrizePotion 16000.
    EXPECT_EQ(store->ApplySettlement({id, {{a, 1}}, {{a, 1, 100, 16000}, {b, 2, 75, 13600}}}), StoreStatus::Ok);
    // A second settlement (another instance, or a retry) changes nothing.
    EXPECT_EQ(store->ApplySettlement({id, {{a, 4}}, {{a, 2, 1, 1}, {b, 1, 1, 1}}}), StoreStatus::Ok);
    // The second call used other values throughout, such as league 4, rank 2 and prize 1 for a, so
    // anything it overwrote would show in the checks that follow.
    auto settled = store->GetTournament(id);
    ASSERT_TRUE(settled.Ok());
    EXPECT_TRUE(settled.Value.Settled);
    EXPECT_EQ(settled.Value.Users[0].FinalRank, 1);
    EXPECT_EQ(settled.Value.Users[0].PrizeGem, 100);
    EXPECT_EQ(settled.Value.Users[0].League, 1);
    EXPECT_EQ(settled.Value.Users[1].PrizePotion, 13600);

    auto first = store->ClaimPrize(id, a, FINISH + 1);
    ASSERT_TRUE(first.Ok());
    EXPECT_EQ(first.Value.Outcome, ClaimOutcome::Paid);
    EXPECT_EQ(first.Value.Member.PrizeGem, 100);
    EXPECT_TRUE(first.Value.Member.Claimed);
    auto again = store->ClaimPrize(id, a, FINISH + 2);
    EXPECT_EQ(again.Value.Outcome, ClaimOutcome::AlreadyClaimed);
    // A repeated claim still returns the member row, so a caller whose first answer was lost can
    // learn the result.
    EXPECT_EQ(again.Value.Member.FinalRank, 1);
    EXPECT_EQ(store->ClaimPrize(id, outsider, FINISH).Value.Outcome, ClaimOutcome::NotMember);
    EXPECT_EQ(store->ClaimPrize("missing", a, FINISH).Value.Outcome, ClaimOutcome::NotFound);
    EXPECT_TRUE(store->GetTournament(id).Value.Users[0].Claimed);
    // The claim marks the claimant's row and leaves the other member's prize open.
    EXPECT_FALSE(store->GetTournament(id).Value.Users[1].Claimed);
}

TEST_P(StorageContract, RacingClaimsPayExactlyOnce) {
    constexpr int THREADS = 8;
    auto busy = StorageBackends::Open(GetParam(), THREADS);
    Storage* shared = busy->Get();
    ASSERT_NE(shared, nullptr);
    AccountRecord account{"id-race", "race@example.com", "h", NOW};
    ASSERT_EQ(shared->CreateAccount(account), StoreStatus::Ok);
    std::string id = shared->JoinTournament({account.UserId, FINISH, 30, NOW, "t-race"}).Value;
    // The league list may be empty; the prize entry alone is enough to settle the tournament and
    // make it claimable.
    ASSERT_EQ(shared->ApplySettlement({id, {}, {{account.UserId, 1, 100, 0}}}), StoreStatus::Ok);
    std::atomic<int> paid{0};
    std::atomic<int> refused{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 5; ++i) {
                auto claim = shared->ClaimPrize(id, account.UserId, FINISH);
                if (claim.Ok() && claim.Value.Outcome == ClaimOutcome::Paid) ++paid;
                if (claim.Ok() && claim.Value.Outcome == ClaimOutcome::AlreadyClaimed) ++refused;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(paid.load(), 1);
    // Eight threads with five claims each make 40 attempts: one is paid and 39 are refused. A
    // failed call or another outcome is in neither counter, so it would leave this total short.
    EXPECT_EQ(refused.load(), THREADS * 5 - 1);
}

TEST_P(StorageContract, ProfilesKeepThePowerLevelOfTheStoredUpload) {
    std::string id = Account("power");
    EXPECT_EQ(store->GetPowerLevel(id).Status, StoreStatus::NotFound);
    ASSERT_TRUE(store->PutProfileIfNewer(id, {2, "two", 40}, NOW).Value.Stored);
    EXPECT_EQ(store->GetPowerLevel(id).Value, 40);
    // The refused upload has the higher rating, 90 against 40, so a rating written before the
    // version check would be noticed.
    auto older = store->PutProfileIfNewer(id, {1, "one", 90}, NOW);
    EXPECT_FALSE(older.Value.Stored);
    EXPECT_EQ(older.Value.Current.PowerLevel, 40);
    EXPECT_EQ(store->GetPowerLevel(id).Value, 40);  // the refused upload's rating is not kept
    // The rating follows the newest version, not the highest value, so 7 replaces 40.
    ASSERT_TRUE(store->PutProfileIfNewer(id, {3, "three", 7}, NOW).Value.Stored);
    EXPECT_EQ(store->GetPowerLevel(id).Value, 7);
    EXPECT_EQ(store->GetProfile(id).Value.PowerLevel, 7);
    ASSERT_EQ(store->DeleteProfile(id), StoreStatus::Ok);
    // The rating goes with the profile; no old value may remain for a deleted one.
    EXPECT_EQ(store->GetPowerLevel(id).Status, StoreStatus::NotFound);
}

TEST_P(StorageContract, RefusedScoresKeepOneRowPerMemberAndListTheLatestFirst) {
    std::string ann = Account("refused-ann"), bob = Account("refused-bob"), eve = Account("refused-eve");
    std::string tournament = Join(ann);
    ASSERT_EQ(Join(bob), tournament);
    // Reports a single refusal, so the count is 1 and the first and last times are equal.
    // MostPlausible is ten times the power level, which shows later which report it was taken
    // from: 40 belongs to power 4.
    auto record = [&](const std::string& user, const std::string& id, int point, int power, int64_t at) {
        auto recorded = store->RecordRefusedScore({user, id, point, power, power * 10, 1, at, at});
        EXPECT_TRUE(recorded.Ok());
        return recorded.Value;
    };
    EXPECT_TRUE(record(ann, tournament, 500, 3, NOW));
    EXPECT_TRUE(record(bob, tournament, 90, -1, NOW + 5));
    EXPECT_TRUE(record(ann, tournament, 300, 4, NOW + 10));   // lower: the highest point stays
    // Refusals that cannot be tied to a member come back as successful calls with the value false,
    // and no row is added for them.
    EXPECT_FALSE(record(eve, tournament, 999, 1, NOW + 20));  // not a member
    EXPECT_FALSE(record(ann, "no-such-tournament", 999, 1, NOW + 20));

    auto listed = store->RefusedScores(tournament, 10);
    ASSERT_TRUE(listed.Ok());
    ASSERT_EQ(listed.Value.size(), 2u);
    // Ann's row was refused last, at NOW + 10, so it precedes Bob's from NOW + 5. It merges her
    // two reports: the higher point 500 comes from the first, power 4 and MostPlausible 40 from
    // the second, the refusals add up to 2, and the times span NOW to NOW + 10.
    const RefusedScoreRecord& latest = listed.Value[0];
    EXPECT_EQ(latest.UserId, ann);
    EXPECT_EQ(latest.TournamentId, tournament);
    EXPECT_EQ(latest.Point, 500);
    EXPECT_EQ(latest.PowerLevel, 4);
    EXPECT_EQ(latest.MostPlausible, 40);
    EXPECT_EQ(latest.Refusals, 2);
    EXPECT_EQ(latest.FirstRefusedAt, NOW);
    EXPECT_EQ(latest.RefusedAt, NOW + 10);
    EXPECT_EQ(listed.Value[1].UserId, bob);
    EXPECT_EQ(listed.Value[1].PowerLevel, -1);
    EXPECT_EQ(listed.Value[1].Refusals, 1);

    // The limit has to apply after sorting: the one row left must be Ann's, the latest.
    auto all = store->RefusedScores("", 1);
    ASSERT_TRUE(all.Ok());
    ASSERT_EQ(all.Value.size(), 1u);
    EXPECT_EQ(all.Value[0].UserId, ann);
    EXPECT_TRUE(store->RefusedScores("no-such-tournament", 10).Value.empty());
}

TEST_P(StorageContract, NicknamesAndEvents) {
    std::string id = Account("nick");
    EXPECT_EQ(store->SetNickname(id, "Robert'); DROP TABLE players;--"), StoreStatus::Ok);
    // The text must come back unchanged, which shows that it was stored as a value and not run as
    // part of the statement.
    EXPECT_EQ(store->GetPlayer(id).Value.Nickname, "Robert'); DROP TABLE players;--");
    // An update that matches no row must be reported, not passed off as a success.
    EXPECT_EQ(store->SetNickname("id-missing", "x"), StoreStatus::NotFound);
    EXPECT_EQ(store->AppendEvents({{id, "Run", "{}", NOW}, {"", "Ad", "{\"a\":1}", NOW}}), StoreStatus::Ok);
    EXPECT_EQ(store->CountEvents().Value, 2);
    EXPECT_TRUE(store->Ping());
}

TEST_P(StorageContract, OldEventsAreDeletedOldestFirstInChunks) {
    std::vector<EventRecord> events;
    // The times are deliberately out of order, with the oldest added last, so insertion order and
    // age do not agree.
    for (int64_t at : {NOW - 30, NOW - 20, NOW - 10, NOW, NOW - 40})
        events.push_back({"", "E" + std::to_string(at), "{}", at});
    ASSERT_EQ(store->AppendEvents(events), StoreStatus::Ok);
    // Four events lie before NOW - 5: those at -40, -30, -20 and -10. The limit of 2 leaves half
    // of them for the next call, and a result of 0 tells a caller working in chunks that it is
    // done.
    auto first = store->DeleteEventsBefore(NOW - 5, 2);
    ASSERT_TRUE(first.Ok());
    EXPECT_EQ(first.Value, 2);
    EXPECT_EQ(store->CountEvents().Value, 3);
    EXPECT_EQ(store->DeleteEventsBefore(NOW - 5, 100).Value, 2);
    EXPECT_EQ(store->DeleteEventsBefore(NOW - 5, 100).Value, 0);
    EXPECT_EQ(store->CountEvents().Value, 1);  // the one at NOW stays
}

TEST_P(StorageContract, DataSurvivesReopeningAndMigrationsAreIdempotent) {
    std::string id = Account("persist");
    store->PutProfileIfNewer(id, {7, "kept"}, NOW);
    // The first storage is still open here, so the second one opens a database that is in use and
    // already has its tables and rows, and it must leave them intact.
    auto reopened = _under->Reopen();
    EXPECT_EQ(reopened->GetProfile(id).Value.Data, "kept");
    EXPECT_EQ(reopened->FindAccountById(id).Value.Email, "persist@example.com");
}

// Available() is read when gtest sets up the parameterised tests, so RINGFORT_TEST_PG must be set
// before the program starts. The backend name becomes the test's suffix; gtest allows letters,
// digits and underscores there, which both names satisfy.
INSTANTIATE_TEST_SUITE_P(Backends, StorageContract, ::testing::ValuesIn(StorageBackends::Available()),
                         [](const auto& info) { return info.param; });

}  // namespace
