/*
 * Limits events and bytes with two draining buckets, one for the sender and one for the address.
 * Charge first rejects batches that no waiting could fit, then drains both buckets up to now, and
 * adds the batch only if both have room. The mutex covers that whole sequence, so concurrent
 * batches cannot both take the same room.
 */
#include "server/http/EventQuota.h"

#include <algorithm>
#include <cmath>

namespace backend {
namespace {

constexpr double MILLIS_PER_HOUR = 3600.0 * 1000.0;

// An amount of zero fits even in a full bucket, so it never causes a wait.
bool Fits(double used, double asked, double cap) { return asked <= 0 || used + asked <= cap; }

}  // namespace

EventQuota::EventQuota(EventAllowance perSender, EventAllowance perAddress)
    : _perSender(perSender),
      _perAddress(perAddress),
      _senders(CAPACITY, [this](const Usage& usage, int64_t now) { return IsDrained(usage, _perSender, now); }),
      _addresses(CAPACITY, [this](const Usage& usage, int64_t now) { return IsDrained(usage, _perAddress, now); }) {}

bool EventQuota::IsDrained(const Usage& usage, const EventAllowance& allowance, int64_t nowMillis) {
    Usage left = Drained(usage, allowance, nowMillis);
    return left.Events <= 0 && left.Bytes <= 0;
}

EventQuota::Usage EventQuota::Drained(const Usage& usage, const EventAllowance& allowance, int64_t nowMillis) {
    // A clock that stepped back counts as no time passed, so usage never grows here. With 100
    // events per hour, a usage of 60 falls to 10 after half an hour.
    double hours = static_cast<double>(std::max<int64_t>(0, nowMillis - usage.AtMillis)) / MILLIS_PER_HOUR;
    return {std::max(0.0, usage.Events - allowance.EventsPerHour * hours),
            std::max(0.0, usage.Bytes - allowance.BytesPerHour * hours), nowMillis};
}

double EventQuota::SecondsUntilRoom(const Usage& usage, const EventAllowance& allowance, double events, double bytes) {
    double hours = 0;
    if (!Fits(usage.Events, events, allowance.EventsPerHour))
        hours = std::max(hours, (usage.Events + events - allowance.EventsPerHour) / allowance.EventsPerHour);
    if (!Fits(usage.Bytes, bytes, allowance.BytesPerHour))
        hours = std::max(hours, (usage.Bytes + bytes - allowance.BytesPerHour) / allowance.BytesPerHour);
    return hours * 3600.0;
}

EventQuota::Verdict EventQuota::Charge(const std::string& sender, const std::string& address, double events,
                                       double bytes, int64_t nowMillis) {
    Verdict verdict;
    for (const EventAllowance* allowance : {&_perSender, &_perAddress}) {
        if (!Fits(0, events, allowance->EventsPerHour) || !Fits(0, bytes, allowance->BytesPerHour)) {
            verdict.TooLarge = true;
            return verdict;
        }
    }
    std::lock_guard<std::mutex> lock(_mutex);
    Usage& bySender = _senders.At(sender, nowMillis);
    Usage& byAddress = _addresses.At(address, nowMillis);
    bySender = Drained(bySender, _perSender, nowMillis);
    byAddress = Drained(byAddress, _perAddress, nowMillis);
    double wait = std::max(SecondsUntilRoom(bySender, _perSender, events, bytes),
                           SecondsUntilRoom(byAddress, _perAddress, events, bytes));
    if (wait > 0) {
        verdict.RetryAfterSeconds = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(wait)));
        return verdict;
    }
    bySender.Events += events;
    bySender.Bytes += bytes;
    byAddress.Events += events;
    byAddress.Bytes += bytes;
    verdict.Taken = true;
    return verdict;
}

}  // namespace backend
