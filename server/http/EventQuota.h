#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

#include "server/auth/ExpiringKeyMap.h"

namespace backend {

/// How much one sender or one address may send: an hour's worth at most, earned back evenly.
struct EventAllowance {
    double EventsPerHour = 0;
    double BytesPerHour = 0;
};

/// Event quotas per sender and per client address, as buckets that drain evenly over an hour. A
/// batch is charged to both buckets or to neither.
class EventQuota {
public:
    /// Keys (senders and addresses together) kept at most.
    static constexpr size_t CAPACITY = 200000;

    /// What a Charge decided.
    struct Verdict {
        /// True when the batch was charged.
        bool Taken = false;
        /// True when the batch is larger than a full hour's allowance and can never be taken.
        bool TooLarge = false;
        /// When not taken: whole seconds (at least 1) until it would be.
        int64_t RetryAfterSeconds = 0;
    };

    EventQuota(EventAllowance perSender, EventAllowance perAddress);
    /// Charges events and bytes to the sender and the address when both have room.
    Verdict Charge(const std::string& sender, const std::string& address, double events, double bytes,
                   int64_t nowMillis);

private:
    struct Usage {
        double Events = 0;
        double Bytes = 0;
        int64_t AtMillis = 0;
    };
    static Usage Drained(const Usage& usage, const EventAllowance& allowance, int64_t nowMillis);
    static bool IsDrained(const Usage& usage, const EventAllowance& allowance, int64_t nowMillis);
    static double SecondsUntilRoom(const Usage& usage, const EventAllowance& allowance, double events, double bytes);

    EventAllowance _perSender;
    EventAllowance _perAddress;
    std::mutex _mutex;
    ExpiringKeyMap<Usage> _senders;
    ExpiringKeyMap<Usage> _addresses;
};

}  // namespace backend
