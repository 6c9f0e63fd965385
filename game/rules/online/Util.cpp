/*
 * Supplies the current time, shortens texts by code points and formats spans of seconds for
 * display. The time texts share one path: Span splits the total, and Format prints the parts the
 * chosen layout needs.
 */
#include "game/rules/online/Util.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace ringfort {
namespace {

constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_PER_HOUR = 3600;
constexpr int SECONDS_PER_DAY = 86400;

// A span split into days and the hours, minutes and seconds within the day. The texts count
// down what is left, so a negative span shows as nothing left.
struct Span {
    int Days = 0;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;

    // 93784 splits into 1 day, 2 hours, 3 minutes and 4 seconds. Each remainder is taken from the
    // whole total, which works because each unit is a multiple of the next smaller one.
    explicit Span(int total) {
        if (total < 0) total = 0;
        Days = total / SECONDS_PER_DAY;
        Hours = total % SECONDS_PER_DAY / SECONDS_PER_HOUR;
        Minutes = total % SECONDS_PER_HOUR / SECONDS_PER_MINUTE;
        Seconds = total % SECONDS_PER_MINUTE;
    }
};

template <class... Values>
std::string Format(const char* format, Values... values) {
    // snprintf cuts off what does not fit. The layouts below stay well within 64 characters, as an
    // int holds at most 24855 days.
    char text[64];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// Length of the UTF-8 sequence a lead byte starts; stray continuation bytes count alone.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

// The offset is added to the simulated clock as well. The clock is read through the pointer at
// each call, so the int it points to must outlive its use.
int Util::GetUTCNow() {
    if (SimulatedClock) return *SimulatedClock + ClockOffsetSeconds;
    using namespace std::chrono;
    return static_cast<int>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count()) +
           ClockOffsetSeconds;
}

std::string Util::LimitTo(std::string_view data, int length) {
    if (length <= 0) return {};
    std::size_t end = 0;
    // Steps over whole sequences so that no character is split: for "añb" and length 2, end moves
    // to 1 and then 3. A sequence cut short at the end of data can carry end past it, hence the
    // min below.
    for (int taken = 0; taken < length && end < data.size(); ++taken)
        end += SequenceLength(static_cast<unsigned char>(data[end]));
    return std::string(data.substr(0, std::min(end, data.size())));
}

std::string Util::GetMinutesSecondsFromSeconds(int seconds) {
    Span t(seconds);
    if (t.Days > 0) return Format("%dd %02dh:%02dm:%02ds", t.Days, t.Hours, t.Minutes, t.Seconds);
    if (t.Hours > 0) return Format("%02dh:%02dm:%02ds", t.Hours, t.Minutes, t.Seconds);
    return Format("%02dm:%02ds", t.Minutes, t.Seconds);
}

std::string Util::GetDaysHoursMinutesFromSeconds(int seconds) {
    Span t(seconds);
    // From one day up the seconds are left out; shorter spans show them.
    if (t.Days > 0) return Format("%dd %02dh:%02dm", t.Days, t.Hours, t.Minutes);
    if (t.Hours > 0) return Format("%02dh:%02dm:%02ds", t.Hours, t.Minutes, t.Seconds);
    return Format("%02dm:%02ds", t.Minutes, t.Seconds);
}

std::string Util::GetMinutesSecondsFromSecondsPopularDish(int seconds) {
    Span t(seconds);
    // Hours are not carried into the minutes: 3784 seconds gives "3m:04s".
    if (t.Seconds == 0) return Format("%dm", t.Minutes);
    return Format("%dm:%02ds", t.Minutes, t.Seconds);
}

std::string Util::GetMinutesSecondsFromSecondsSync(int seconds) {
    Span t(seconds);
    if (t.Seconds == 0) return Format("%dm", t.Minutes);
    return Format("%dm %02ds", t.Minutes, t.Seconds);
}

std::string Util::GetHoursMinutesSecondsFromSeconds(int seconds) {
    Span t(seconds);
    return Format("%02dh %02dm %02ds", t.Hours, t.Minutes, t.Seconds);
}

}  // namespace ringfort
