/*
 * Tests what /v1/events accepts and what it turns away: who may send, how much one sender, one
 * address and the whole store may take, and which text is refused. Most tests lower a single limit
 * through the settings, send batches built by Batch, and then compare the number of stored events
 * with what was answered. Quotas refill with the backend's clock, which stands still unless a test
 * advances it, so the counts come out exact. The retention test works on a storage directly,
 * without a server.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "server/http/EventRetention.h"
#include "server/storage/Storage.h"
#include "tests/server/TestBackend.h"

using nlohmann::json;

namespace {

class EventIngest : public BackendSuite {};

json Batch(int count, const std::string& name = "Run") {
    json events = json::array();
    // The index in "wave" makes the events of one batch differ from each other.
    for (int i = 0; i < count; ++i) events.push_back({{"name", name}, {"params", {{"wave", i}}}});
    return {{"events", events}};
}

struct Sent {
    int Status = -1;
    std::string Message;
    std::string RetryAfter;
};

// Reduces a response to the three things the tests look at. Status stays -1 when no answer came,
// and Message stays empty when there is no error object.
Sent Send(httplib::Client& client, const json& body, const httplib::Headers& headers) {
    Sent sent;
    auto res = client.Post("/v1/events", headers, body.dump(), "application/json");
    if (!res) return sent;
    sent.Status = res->status;
    sent.RetryAfter = res->get_header_value("Retry-After");
    // With exceptions turned off, a body that is not JSON yields a discarded value, which fails
    // the is_object check and does not throw.
    json answer = json::parse(res->body, nullptr, false);
    if (answer.is_object() && answer.contains("error")) sent.Message = answer["error"].value("message", "");
    return sent;
}

httplib::Headers Key(const std::string& installKey) { return {{"X-Install-Key", installKey}}; }

// Counts in the storage itself, so a batch that was refused but still written would show up.
long long Stored(TestBackend& backend) { return backend.Server().GetStorage()->CountEvents().Value; }

}  // namespace

TEST_P(EventIngest, EveryBatchNamesItsSender) {
    TestBackend backend;
    TestSession player = backend.SignUp("ev@example.com");
    std::string key = backend.InstallKey();
    auto client = backend.Client();
    struct Case {
        httplib::Headers Headers;
        int Status;
        const char* Message;
    };
    // The keys are made up, lengthened by one character, or changed in their last character. In
    // the fifth case a bad token comes with a good install key and is still refused, so the key
    // does not make up for it.
    const Case cases[] = {
        {{}, 401, "EVENTS_NEED_A_KEY"},
        {Key("i1.AAAAAAAAAAAAAAAAAAAAAA.forged"), 401, "INVALID_INSTALL_KEY"},
        {Key(key + "="), 401, "INVALID_INSTALL_KEY"},
        {Key(key.substr(0, key.size() - 1) + (key.back() == 'A' ? "B" : "A")), 401, "INVALID_INSTALL_KEY"},
        {{{"Authorization", "Bearer forged"}, {"X-Install-Key", key}}, 401, "INVALID_ID_TOKEN"},
        {Key(key), 200, ""},
        {{{"Authorization", "Bearer " + player.IdToken}}, 200, ""},
    };
    long long accepted = 0;
    for (const auto& c : cases) {
        Sent sent = Send(*client, Batch(2), c.Headers);
        EXPECT_EQ(sent.Status, c.Status) << c.Message;
        EXPECT_EQ(sent.Message, c.Message);
        if (sent.Status == 200) accepted += 2;
    }
    // Two cases are accepted with two events each, so exactly four may be stored, and the refused
    // batches leave nothing behind.
    EXPECT_EQ(Stored(backend), accepted);
}

TEST_P(EventIngest, OneSenderIsHeldToItsHourlyAllowance) {
    TestBackend backend([](backend::ServerSettings& s) { s.EventsPerSenderPerHour = 1000; });
    std::string flooder = backend.InstallKey();
    auto client = backend.Client();
    int taken = 0;
    Sent refused;
    // The loop stops at the first 429, and the bound of ten ends it if the quota never applies.
    for (int i = 0; i < 10 && refused.Status != 429; ++i) {
        Sent sent = Send(*client, Batch(300), Key(flooder));
        if (sent.Status == 200)
            ++taken;
        else
            refused = sent;
    }
    EXPECT_EQ(taken, 3);  // 900 of 1000; the fourth batch would pass the allowance
    EXPECT_EQ(refused.Status, 429);
    EXPECT_EQ(refused.Message, "EVENT_QUOTA_EXCEEDED");
    // 200 more events of room needs a fifth of an hour.
    EXPECT_EQ(refused.RetryAfter, "720");
    EXPECT_EQ(Stored(backend), 900);
    // Someone else on the same address still gets through.
    EXPECT_EQ(Send(*client, Batch(300), Key(backend.InstallKey())).Status, 200);
    // After waiting as told, the flooder's batch is taken.
    backend.Clock().Advance(720);
    // The 100 left over and the 200 regained make exactly the 300 this batch needs.
    EXPECT_EQ(Send(*client, Batch(300), Key(flooder)).Status, 200);
    // The flooder's 900 and 300 and the other sender's 300 make 1500.
    EXPECT_EQ(Stored(backend), 1500);
}

TEST_P(EventIngest, AFloodOfNewInstallsFromOneAddressStopsAtTheAddressQuota) {
    // The attack: one address mints keys and sends full batches as fast as it can.
    TestBackend backend([](backend::ServerSettings& s) {
        s.EventsPerAddressPerHour = 5000;
        // The byte limit is set high so that the event count is the one that is reached.
        s.EventBytesPerAddressPerHour = 64LL * 1024 * 1024;
    });
    auto client = backend.Client();
    int installs = 0;
    Sent lastRefusal;
    for (int i = 0; i < 40; ++i) {
        int status = 0;
        json answer = backend.PostJson("/v1/installs", json::object(), &status);
        if (status != 200) {
            EXPECT_EQ(status, 429);
            // A refused key means no batches this round, but the loop goes on, to show that
            // further tries gain nothing.
            continue;
        }
        ++installs;
        for (int batch = 0; batch < 3; ++batch) {
            Sent sent = Send(*client, Batch(500), Key(answer["installKey"]));
            if (sent.Status != 200) lastRefusal = sent;
        }
    }
    EXPECT_EQ(installs, 20);  // new keys per address and hour
    // Twenty installs with three batches of 500 offer 30000 events. Only ten batches' worth fits
    // the address quota, however many keys share it.
    EXPECT_EQ(Stored(backend), 5000);
    EXPECT_EQ(lastRefusal.Status, 429);
    EXPECT_EQ(lastRefusal.Message, "EVENT_QUOTA_EXCEEDED");
    // The wait must be a whole number of at least one second, since 0 would invite an immediate
    // retry.
    EXPECT_GE(std::stoll(lastRefusal.RetryAfter), 1);
    // Another address is not held back by this one.
    auto neighbour = backend.ClientFrom("127.0.0.2");
    EXPECT_EQ(Send(*neighbour, Batch(500), Key(backend.InstallKey("127.0.0.2"))).Status, 200);
}

TEST_P(EventIngest, BytesCountAsWellAsEvents) {
    TestBackend backend([](backend::ServerSettings& s) { s.EventBytesPerSenderPerHour = 200 * 1024; });
    std::string key = backend.InstallKey();
    auto client = backend.Client();
    // This body is a bare array and not an object with "events", a form the endpoint accepts too.
    json fat = json::array();
    for (int i = 0; i < 10; ++i) fat.push_back({{"name", "Fat"}, {"pad", std::string(9000, 'x')}});
    int taken = 0;
    for (int i = 0; i < 5; ++i) taken += Send(*client, fat, Key(key)).Status == 200;
    // The allowance is 204800 bytes. Two batches use about 180000 of them, and a third would bring
    // the sum to about 270000.
    EXPECT_EQ(taken, 2);  // about 90 KiB each
    // A batch bigger than a whole hour's allowance can never pass: split it.
    TestBackend tight([](backend::ServerSettings& s) { s.EventsPerSenderPerHour = 100; });
    auto tightClient = tight.Client();
    // The batch of 101 is over the full allowance of 100, so the answer is 413 and not the 429
    // that asks the sender to wait.
    Sent sent = Send(*tightClient, Batch(101), Key(tight.InstallKey()));
    EXPECT_EQ(sent.Status, 413);
    EXPECT_EQ(sent.Message, "TOO_MANY_EVENTS");
}

TEST_P(EventIngest, TheDatabaseCapHoldsAgainstManyAddresses) {
    TestBackend backend([](backend::ServerSettings& s) { s.EventStoreMaxEvents = 2000; });
    for (int host = 2; host < 8; ++host) {
        auto client = backend.ClientFrom("127.0.0." + std::to_string(host));
        // The status is not checked here because some of these batches are meant to fail. Six
        // addresses offer 3000 events against a cap of 2000.
        Send(*client, Batch(500), Key(backend.InstallKey()));
    }
    EXPECT_EQ(Stored(backend), 2000);
    auto client = backend.ClientFrom("127.0.0.9");
    // Even a single event from an address that has sent nothing is refused, so the cap does not
    // depend on any sender's quota.
    Sent sent = Send(*client, Batch(1), Key(backend.InstallKey()));
    EXPECT_EQ(sent.Status, 429);
    EXPECT_EQ(sent.Message, "EVENT_STORE_FULL");
    EXPECT_FALSE(sent.RetryAfter.empty());
}

TEST_P(EventIngest, NamesWithANulAreRefusedNotCut) {
    TestBackend backend;
    std::string key = backend.InstallKey();
    auto client = backend.Client();
    // The strings are built with an explicit length, since a plain literal would end at the NUL.
    // It sits in the event name, in a nested value and in a key, so the check has to cover all
    // three.
    const json batches[] = {
        json::array({{{"name", std::string("a\0b", 3)}}}),
        json::array({{{"name", "Run"}, {"params", {{"where", std::string("x\0", 2)}}}}}),
        json::array({{{"name", "Run"}, {std::string("k\0", 2), 1}}}),
    };
    for (const auto& batch : batches) {
        Sent sent = Send(*client, batch, Key(key));
        EXPECT_EQ(sent.Status, 400);
        EXPECT_EQ(sent.Message, "TEXT_HOLDS_A_NUL");
    }
    EXPECT_EQ(Stored(backend), 0);
}

TEST_P(EventIngest, EventsPastTheRetentionAreDeleted) {
    auto database = StorageBackends::Open(GetParam());
    backend::Storage& storage = *database->Get();
    ManualClock clock(TestBackend::WEDNESDAY_10AM);
    const int64_t day = 86400;
    std::vector<backend::EventRecord> old, recent;
    // Seven more than one chunk means that a sweep deleting a single chunk would leave some behind
    // and miss the expected count.
    for (int i = 0; i < backend::EventRetention::DELETE_CHUNK + 7; ++i)
        old.push_back({"", "Old", "{}", clock.NowSeconds() - 31 * day});
    for (int i = 0; i < 5; ++i) recent.push_back({"", "New", "{}", clock.NowSeconds() - 29 * day});
    ASSERT_EQ(storage.AppendEvents(old), backend::StoreStatus::Ok);
    ASSERT_EQ(storage.AppendEvents(recent), backend::StoreStatus::Ok);
    // Events are kept for 30 days with room for 10 in all, so those 31 days old are due and those
    // 29 days old are not.
    backend::EventRetention retention(storage, clock, 30, 10);
    // Both groups are stored at this point, which is already more than 10.
    EXPECT_FALSE(retention.HasRoomFor(1));
    EXPECT_EQ(retention.SweepNow(), static_cast<long long>(old.size()));
    EXPECT_EQ(storage.CountEvents().Value, 5);
    // Five remain of ten, so five more fit and six do not.
    EXPECT_TRUE(retention.HasRoomFor(5));
    EXPECT_FALSE(retention.HasRoomFor(6));
    // Two more days make the recent events 31 days old, and the next sweep takes them as well.
    clock.Advance(2 * day);
    EXPECT_EQ(retention.SweepNow(), 5);
    EXPECT_EQ(storage.CountEvents().Value, 0);
}

INSTANTIATE_BACKEND_SUITE(EventIngest);
