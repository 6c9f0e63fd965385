/*
 * Collects analytics events as ready JSON text and posts them to the backend in batches, one
 * request at a time. Send queues an event, Flush moves up to BATCH_SIZE of them into _batch, and
 * SendBatch picks the credentials, fetching an installation key first when there is neither token
 * nor key. OnAnswer then clears, splits or keeps the batch, and Retry schedules the resend.
 * _inFlight and _wait are the gate: while either is set, Flush does nothing, so each path must
 * reset them before it asks for another send. SendRemainingNow bypasses all this and posts
 * synchronously.
 */
#include "services/BackendEventSender.h"

#include "engine/core/Engine.h"
#include "engine/io/AtomicFile.h"
#include "services/AccountService.h"
#include "services/BackgroundHttp.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace ringfort {

namespace {

using Json = nlohmann::json;

// ReadKey and RequestInstallKey both treat a longer key as no key at all.
constexpr std::size_t MAX_KEY_LENGTH = 128;

// A file that is missing or cannot be read gives an empty key, which later makes the sender ask
// for a new one. Trailing line ends and spaces are cut because the text goes into a header as it
// stands: "abc\r\n" becomes "abc".
std::string ReadKey(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string key((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    while (!key.empty() && (key.back() == '\n' || key.back() == '\r' || key.back() == ' ')) key.pop_back();
    return key.size() <= MAX_KEY_LENGTH ? key : std::string();
}

long long UnixNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

BackendEventSender::BackendEventSender(std::string baseUrl, AccountService* accounts,
                                       std::filesystem::path installKeyFile)
    : _baseUrl(std::move(baseUrl)), _accounts(accounts), _installKeyFile(std::move(installKeyFile)) {
    _installKey = ReadKey(_installKeyFile);
}

BackendEventSender::~BackendEventSender() {
    // The wait's callback holds a bare pointer to this object. Once the engine is gone its
    // scheduler is not touched any more.
    if (_wait != 0 && Engine::HasInstance()) Scheduler::Main().Cancel(_wait);
}

std::size_t BackendEventSender::SendRemainingNow() {
    if (_baseUrl.empty()) return 0;
    // Events of an unfinished batch go ahead of the queued ones, which keeps them in the order
    // they were reported.
    for (auto& queued : _queue) _batch.push_back(std::move(queued));
    _queue.clear();
    if (_batch.empty()) return 0;
    if (_installKey.empty()) {
        HttpResponse key = _client->Post(_baseUrl + "/v1/installs", "{}");
        Json answer = key.IsSuccess() ? Json::parse(key.Body, nullptr, false) : Json();
        if (answer.is_object()) _installKey = answer.value("installKey", std::string());
        if (!_installKey.empty()) AtomicFile(_installKeyFile).Write(_installKey);
    }
    std::size_t sent = 0;
    std::vector<Queued> all = std::move(_batch);
    // _batch is refilled for each slice because Body() reads from it: 120 events go out as 50, 50
    // and 20. A slice that fails is not kept for another try.
    for (std::size_t start = 0; start < all.size(); start += BATCH_SIZE) {
        _batch.assign(std::make_move_iterator(all.begin() + static_cast<std::ptrdiff_t>(start)),
                      std::make_move_iterator(all.begin() +
                                              static_cast<std::ptrdiff_t>(std::min(all.size(), start + BATCH_SIZE))));
        HttpClient::RequestOptions options;
        if (!_installKey.empty()) options.Headers.emplace_back("X-Install-Key", _installKey);
        if (_client->Post(_baseUrl + "/v1/events", Body(), options).IsSuccess()) sent += _batch.size();
    }
    _batch.clear();
    _accepted += sent;
    return sent;
}

// A parameter name given twice keeps its last value, since the JSON object holds one entry per
// name. Bytes that are not valid UTF-8 are replaced on output; the default handler would throw and
// break the promise that sending never fails towards the game.
std::string BackendEventSender::EventJson(const AnalyticsEvent& event, long long unixSeconds) {
    Json parameters = Json::object();
    for (const auto& [key, value] : event.Parameters) parameters[key] = value;
    Json object{{"name", event.Name}, {"service", event.Service}, {"parameters", parameters}, {"time", unixSeconds}};
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void BackendEventSender::Send(const AnalyticsEvent& event) {
    if (_baseUrl.empty()) return;
    // The text is made now and not at sending, so the time stays that of the event even after a
    // long back-off.
    _queue.push_back({EventJson(event, UnixNow())});
    while (_queue.size() + _batch.size() > MAX_QUEUED && !_queue.empty()) _queue.pop_front();
    if (!Engine::HasInstance()) return;  // reported while the game shuts down: SendRemainingNow sends it
    if (_queue.size() < BATCH_SIZE) return ScheduleFlush(FLUSH_DELAY_SECONDS);
    // A full batch does not wait for company, only for a back-off in force.
    if (_wait != 0 && !_waitIsBackoff) {
        Scheduler::Main().Cancel(_wait);
        _wait = 0;
    }
    Flush();
}

void BackendEventSender::ScheduleFlush(double seconds, bool backoff) {
    // Callers that want a retry must clear _inFlight first, or their wait would be silently
    // skipped here.
    if (_wait != 0 || _inFlight) return;  // the running wait or request picks the event up
    _waitIsBackoff = backoff;
    std::weak_ptr<const bool> alive = _alive;
    _wait = Scheduler::Main().After(seconds, [this, alive] {
        if (alive.expired()) return;
        // Cleared before Flush, which returns at once while a wait is set.
        _wait = 0;
        Flush();
    });
}

void BackendEventSender::Flush() {
    if (_inFlight || _wait != 0 || _baseUrl.empty()) return;
    // A batch still filled is one the backend has not accepted; it is resent as it is, and new
    // events stay in the queue until it is settled.
    if (_batch.empty()) {
        std::size_t take = std::min(BATCH_SIZE, _queue.size());
        for (std::size_t i = 0; i < take; ++i) {
            _batch.push_back(std::move(_queue.front()));
            _queue.pop_front();
        }
    }
    if (_batch.empty()) return;
    SendBatch();
}

void BackendEventSender::SendBatch() {
    // Set before the token or key is asked for, so that a Flush during those steps cannot start a
    // second request. It stays set through RequestInstallKey and Post until an answer ends the
    // attempt.
    _inFlight = true;
    bool signedIn = _accounts && _accounts->CurrentUser() && !_skipToken;
    if (!signedIn && _installKey.empty()) return RequestInstallKey();
    if (!signedIn) return Post(std::nullopt);
    std::weak_ptr<const bool> alive = _alive;
    _accounts->GetIdToken([this, alive](std::optional<std::string> token) {
        if (alive.expired()) return;
        // A player may be signed in and still yield no token; the installation key then stands in,
        // fetched first if there is none.
        if (!token && _installKey.empty()) return RequestInstallKey();
        Post(token);
    });
}

std::string BackendEventSender::Body() const {
    std::string body = "{\"events\":[";
    for (std::size_t i = 0; i < _batch.size(); ++i) {
        if (i > 0) body += ',';
        body += _batch[i].Json;
    }
    return body + "]}";
}

void BackendEventSender::Post(std::optional<std::string> token) {
    HttpClient::RequestOptions options;
    if (token) options.BearerToken = *token;
    if (!_installKey.empty()) options.Headers.emplace_back("X-Install-Key", _installKey);
    std::weak_ptr<const bool> alive = _alive;
    BackgroundHttp::Post(_client, _baseUrl + "/v1/events", Body(), options, _alive,
                         [this, alive](HttpResponse response) {
                             if (!alive.expired()) OnAnswer(response);
                         });
}

void BackendEventSender::RequestInstallKey() {
    std::weak_ptr<const bool> alive = _alive;
    BackgroundHttp::Post(_client, _baseUrl + "/v1/installs", "{}", {}, _alive, [this, alive](HttpResponse response) {
        if (alive.expired()) return;
        if (response.IsSuccess()) {
            // Parsing without exceptions turns a broken body into a value that is not an object,
            // so it ends as an empty key and a retry.
            Json answer = Json::parse(response.Body, nullptr, false);
            std::string key = answer.is_object() ? answer.value("installKey", std::string()) : std::string();
            if (!key.empty() && key.size() <= MAX_KEY_LENGTH) {
                _installKey = key;
                AtomicFile(_installKeyFile).Write(key);  // kept for good; a failed write asks again next start
                return Post(std::nullopt);
            }
        }
        // A backend that gives no keys takes events without one; any other failure waits.
        if (response.Ok && response.Status == 404) return Post(std::nullopt);
        // The batch is left untouched, so the wait that follows starts the whole attempt again
        // with the same events.
        _inFlight = false;
        Retry(response.Status == 429 || response.Status == 503 ? RetryAfter(response) : 0.0);
    });
}

void BackendEventSender::OnAnswer(const HttpResponse& response) {
    _inFlight = false;
    // A request that got no answer counts as status 0, matches none of the cases below and ends in
    // the doubling back-off.
    int status = response.Ok ? response.Status : 0;
    std::string message = Message(response);
    if (status >= 200 && status < 300) {
        _accepted += _batch.size();
        _batch.clear();
        _backoff = 0.0;
        _skipToken = false;
        _refusals = 0;
        // More than a full batch may have gathered during the request; the next one then goes
        // without the usual delay for company.
        if (!_queue.empty()) ScheduleFlush(_queue.size() >= BATCH_SIZE ? 0.0 : FLUSH_DELAY_SECONDS);
        return;
    }
    if (status == 400) {  // malformed: sending it again cannot help
        _batch.clear();
        if (!_queue.empty()) ScheduleFlush(FLUSH_DELAY_SECONDS);
        return;
    }
    if (status == 401) {
        // Two fresh tries (another key, or the key alone); a backend that keeps refusing waits.
        if (++_refusals > 2) {
            _refusals = 0;
            return Retry(0.0);
        }
        if (message == "INVALID_ID_TOKEN")
            _skipToken = true;
        else
            _installKey.clear();  // EVENTS_NEED_A_KEY or INVALID_INSTALL_KEY: a new key
        return Flush();
    }
    if (status == 413) return Split();
    if (status == 429 || status == 503) return Retry(RetryAfter(response));
    Retry(0.0);
}

void BackendEventSender::Split() {
    if (_batch.size() <= 1) {
        _batch.clear();  // one event too large for the backend
    } else {
        std::size_t half = _batch.size() / 2;
        // Walks from the back so that push_front keeps the order: of events 0 to 4, the batch
        // keeps 0 and 1 and the queue starts with 2, 3, 4.
        for (std::size_t i = _batch.size(); i-- > half;) _queue.push_front(std::move(_batch[i]));
        _batch.resize(half);
    }
    Flush();
}

// Zero seconds means that the backend named no wait, so the sender's own back-off applies: 2, 4, 8
// and so on to 256, then 300. A named wait is used as given and becomes the base for doubling:
// after 30, the next unnamed one is 60.
void BackendEventSender::Retry(double seconds) {
    if (seconds <= 0.0) {
        _backoff = _backoff == 0.0 ? FIRST_BACKOFF_SECONDS : std::min(_backoff * 2.0, MAX_BACKOFF_SECONDS);
        seconds = _backoff;
    } else {
        _backoff = seconds;
    }
    ScheduleFlush(seconds, true);
}

std::string BackendEventSender::Message(const HttpResponse& response) {
    Json answer = Json::parse(response.Body, nullptr, false);
    if (!answer.is_object()) return {};
    auto error = answer.find("error");
    if (error == answer.end() || !error->is_object()) return {};
    auto message = error->find("message");
    return message != error->end() && message->is_string() ? message->get<std::string>() : std::string();
}

double BackendEventSender::RetryAfter(const HttpResponse& response) {
    for (const auto& [name, value] : response.Headers) {
        std::string lower(name);
        // Header names are case-insensitive, so they are compared in lower case.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower != "retry-after") continue;
        // Text that does not start with a number, such as an HTTP date, reads as 0 and becomes the
        // minimum of 1 second.
        int seconds = std::atoi(value.c_str());
        return std::max(seconds, 1);
    }
    return 1.0;  // the backend always names a wait; without one, the shortest it would name
}

}  // namespace ringfort
