/*
 * Answers the current-time request from the injected clock and a probe with an empty 204. Both
 * handlers run on the event loop, so they must not block.
 */
#include "server/http/TimeRoutes.h"

#include <cstdio>

#include "server/core/UtcDateTime.h"
#include "server/http/HttpReply.h"

namespace backend {

TimeRoutes::TimeRoutes(const Clock& clock) : _clock(clock) {}

// Month 3, day 5, 14:07 gives a date starting "03/05/", month first, and the time "14:07" without
// seconds, while dateTime puts the year first and ends in milliseconds.
nlohmann::json TimeRoutes::TimeJson(int64_t millis) {
    UtcDateTime t = UtcDateTime::FromMillis(millis);
    char dateTime[40];
    char date[16];
    char time[8];
    std::snprintf(dateTime, sizeof dateTime, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", t.Year, t.Month, t.Day, t.Hour,
                  t.Minute, t.Second, t.Millisecond);
    std::snprintf(date, sizeof date, "%02d/%02d/%04d", t.Month, t.Day, t.Year);
    std::snprintf(time, sizeof time, "%02d:%02d", t.Hour, t.Minute);
    return {{"year", t.Year},
            {"month", t.Month},
            {"day", t.Day},
            {"hour", t.Hour},
            {"minute", t.Minute},
            {"seconds", t.Second},
            {"milliSeconds", t.Millisecond},
            {"dateTime", dateTime},
            {"date", date},
            {"time", time},
            {"timeZone", "UTC"},
            {"dayOfWeek", t.DayName()},
            {"dstActive", false}};
}

void TimeRoutes::Register(RouteRegistrar& routes) {
    // The handler captures this, so the TimeRoutes object must live as long as the routes can be
    // called.
    routes.Get(
        "/api/Time/current/zone", "time",
        [this](const httplib::Request& req, httplib::Response& res) {
            // Only UTC is served: the game asks for nothing else, and a wrong zone must not pass silently.
            if (req.get_param_value("timeZone") != "UTC") {
                // A missing parameter reads as empty text and is refused too, and the comparison
                // is case-sensitive, so "utc" also gets 400.
                res.status = 400;
                res.set_content("Invalid timeZone. Only UTC is supported.", "text/plain");
                return;
            }
            HttpReply::Json(res, 200, TimeJson(_clock.NowMillis()));
        },
        RouteRegistrar::Runs::OnEventLoop);
    routes.Get(
        "/generate_204", "generate_204", [](const httplib::Request&, httplib::Response& res) { res.status = 204; },
        RouteRegistrar::Runs::OnEventLoop);
}

}  // namespace backend
