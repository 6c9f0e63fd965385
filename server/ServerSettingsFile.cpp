/*
 * Copies JSON members into a ServerSettings. The Take helpers share one contract: an absent key
 * succeeds and leaves the target as it was, while a value of the wrong kind sets error and returns
 * false, so calls can be chained with && and stop at the first bad member. Apply runs that chain
 * over a text and ApplyFile over a file; the two Load methods each fill one field from a file of
 * their own. The hash prefix and the tuning values can come from two sources, and whichever call
 * runs last wins.
 */
#include "server/ServerSettingsFile.h"

#include <fstream>
#include <sstream>

namespace backend {
namespace {

using nlohmann::json;

// Binary mode keeps the bytes as they are on disk. Only a failure to open returns false: an empty
// file gives an empty text, which the callers' JSON check then turns away.
bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// Zero is accepted, a negative number is not, so a config file can move the clock forward with
// clockOffsetSeconds but not back. A number written as 3.0 is a float to the parser and is refused
// too.
template <typename T>
bool TakeInteger(const json& object, const char* key, T& target, std::string& error) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    // The kind is tested first because get throws on a value that is not a number, such as a
    // string.
    if (!it->is_number_integer() || it->get<long long>() < 0) {
        error = std::string("\"") + key + "\" must be a non-negative integer";
        return false;
    }
    target = static_cast<T>(it->get<long long>());
    return true;
}

// Takes whole and fractional numbers alike, so 5 and 0.5 both pass; unlike in TakeInteger, 0 is
// refused.
bool TakeSeconds(const json& object, const char* key, double& target, std::string& error) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_number() || !(it->get<double>() > 0)) {
        error = std::string("\"") + key + "\" must be a positive number of seconds";
        return false;
    }
    target = it->get<double>();
    return true;
}

// An empty string counts as a value and overwrites the target: "consoleToken": "" clears a token
// set earlier.
bool TakeString(const json& object, const char* key, std::string& target, std::string& error) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_string()) {
        error = std::string("\"") + key + "\" must be a string";
        return false;
    }
    target = it->get<std::string>();
    return true;
}

// The list replaces the target rather than adding to it, so an empty array clears it.
bool TakeStringList(const json& object, const char* key, std::vector<std::string>& target, std::string& error) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    bool ok = it->is_array();
    // A member that is not an array is swapped for an empty one, so the loop has nothing to visit
    // and ok stays false. One item that is not a string also turns ok false for good.
    for (const auto& item : ok ? *it : json::array()) ok = ok && item.is_string();
    if (!ok) {
        error = std::string("\"") + key + "\" must be an array of strings";
        return false;
    }
    target = it->get<std::vector<std::string>>();
    return true;
}

bool TakeListen(const json& object, ServerSettings& settings, std::string& error) {
    std::string listen;
    // One exit serves two cases: a member of the wrong type has set error, giving false, while an
    // absent or empty one has not, giving true. This relies on error being empty on entry.
    if (!TakeString(object, "listen", listen, error) || listen.empty()) return error.empty();
    // The last colon is the separator, so colons inside the host stay with the host.
    auto colon = listen.rfind(':');
    if (colon == std::string::npos) {
        error = "\"listen\" must be HOST:PORT";
        return false;
    }
    settings.ListenHost = listen.substr(0, colon);
    settings.Port = std::atoi(listen.c_str() + colon + 1);
    return true;
}

// These keys sit at the top level of the config object beside the others, not in a nested one.
// Counts and sizes may be 0; the four time-outs must be above it.
bool TakeHttp(const json& object, HttpLimits& http, std::string& error) {
    return TakeInteger(object, "httpThreads", http.WorkerThreads, error) &&
           TakeInteger(object, "httpEventThreads", http.EventThreads, error) &&
           TakeInteger(object, "keepAliveMaxCount", http.KeepAliveMaxCount, error) &&
           TakeInteger(object, "maxConnections", http.MaxConnections, error) &&
           TakeInteger(object, "maxConnectionsPerAddress", http.MaxConnectionsPerAddress, error) &&
           TakeSeconds(object, "idleSeconds", http.IdleSeconds, error) &&
           TakeSeconds(object, "headerSeconds", http.HeaderSeconds, error) &&
           TakeSeconds(object, "bodySeconds", http.BodySeconds, error) &&
           TakeSeconds(object, "writeSeconds", http.WriteSeconds, error) &&
           TakeInteger(object, "maxHeaderBytes", http.MaxHeaderBytes, error) &&
           TakeInteger(object, "maxHeaderCount", http.MaxHeaderCount, error);
}

}  // namespace

// Keys not named here are ignored without an error, so a misspelt one goes unnoticed. A setting
// without an entry below, such as IdTokenLifetimeSeconds, keeps the value the caller passed in; a
// new setting needs its own entry to be configurable.
bool ServerSettingsFile::Apply(const std::string& jsonText, ServerSettings& settings, std::string& error) {
    // With false as the last argument, malformed text gives a discarded value instead of an
    // exception.
    json object = json::parse(jsonText, nullptr, false);
    // The object test matters because find on an array reports every key as absent, so "[]" would
    // otherwise pass as a config with nothing set.
    if (object.is_discarded() || !object.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // The order is that of this chain, not of the file. With "db": 5 and "dbPoolSize": 8, "listen"
    // is already applied, error names "db", and the pool size is never read. Members taken before
    // the bad one stay in settings.
    bool ok = TakeListen(object, settings, error) && TakeString(object, "db", settings.Database, error) &&
              TakeInteger(object, "dbPoolSize", settings.DatabasePoolSize, error) &&
              TakeInteger(object, "dbConnectTimeoutSeconds", settings.DatabaseConnectTimeoutSeconds, error) &&
              TakeInteger(object, "dbStatementTimeoutMillis", settings.DatabaseStatementTimeoutMillis, error) &&
              TakeInteger(object, "dbAcquireTimeoutMillis", settings.DatabaseAcquireTimeoutMillis, error) &&
              TakeInteger(object, "refreshTokenLifetimeDays", settings.RefreshTokenLifetimeDays, error) &&
              TakeInteger(object, "signInFailuresPerAccountTotal", settings.SignInFailuresPerAccountTotal, error) &&
              TakeInteger(object, "passwordResetsPerAccount", settings.PasswordResetsPerAccount, error) &&
              TakeInteger(object, "resetAttemptsPerAddress", settings.ResetAttemptsPerAddress, error) &&
              TakeInteger(object, "installKeysPerAddress", settings.InstallKeysPerAddress, error) &&
              TakeStringList(object, "trustedProxies", settings.TrustedProxies, error) &&
              TakeInteger(object, "eventsPerSenderPerHour", settings.EventsPerSenderPerHour, error) &&
              TakeInteger(object, "eventBytesPerSenderPerHour", settings.EventBytesPerSenderPerHour, error) &&
              TakeInteger(object, "eventsPerAddressPerHour", settings.EventsPerAddressPerHour, error) &&
              TakeInteger(object, "eventBytesPerAddressPerHour", settings.EventBytesPerAddressPerHour, error) &&
              TakeInteger(object, "eventStoreMaxEvents", settings.EventStoreMaxEvents, error) &&
              TakeInteger(object, "eventRetentionDays", settings.EventRetentionDays, error) &&
              TakeInteger(object, "eventSweepSeconds", settings.EventSweepSeconds, error) &&
              TakeString(object, "signingKey", settings.SigningKey, error) &&
              TakeString(object, "signingKeyFile", settings.SigningKeyFile, error) &&
              TakeString(object, "tokenIssuer", settings.TokenIssuer, error) &&
              TakeString(object, "consoleToken", settings.ConsoleToken, error) &&
              TakeInteger(object, "passwordOpsLimit", settings.PasswordOpsLimit, error) &&
              TakeInteger(object, "passwordMemLimitBytes", settings.PasswordMemLimit, error) &&
              TakeInteger(object, "passwordHashConcurrency", settings.PasswordHashConcurrency, error) &&
              TakeInteger(object, "signInFailuresPerAccount", settings.SignInFailuresPerAccount, error) &&
              TakeInteger(object, "signInAttemptsPerAddress", settings.SignInAttemptsPerAddress, error) &&
              TakeInteger(object, "resetMailsPerAccount", settings.ResetMailsPerAccount, error) &&
              TakeInteger(object, "rateWindowSeconds", settings.RateWindowSeconds, error) &&
              TakeString(object, "mailTransport", settings.MailTransport, error) &&
              TakeString(object, "mailOutbox", settings.MailOutbox, error) &&
              TakeString(object, "hashPrefix", settings.HashPrefix, error) &&
              TakeInteger(object, "tournamentCapacity", settings.TournamentCapacity, error) &&
              TakeInteger(object, "tournamentCacheMillis", settings.TournamentCacheMillis, error) &&
              TakeInteger(object, "clockOffsetSeconds", settings.ClockOffsetSeconds, error) &&
              TakeString(object, "waveCeilingsFile", settings.WaveCeilingsFile, error) &&
              TakeHttp(object, settings.Http, error);
    if (!ok) return false;
    // Reached only when the chain has succeeded. The object replaces RemoteTuning whole, so keys
    // from an earlier source are not merged in.
    auto tuning = object.find("remoteTuning");
    if (tuning != object.end()) {
        if (!tuning->is_object()) {
            error = "\"remoteTuning\" must be an object";
            return false;
        }
        settings.RemoteTuning = *tuning;
    }
    return true;
}

// Puts the path before the reason from Apply, as in: server.json: "dbPoolSize" must be a
// non-negative integer.
bool ServerSettingsFile::ApplyFile(const std::string& path, ServerSettings& settings, std::string& error) {
    std::string text;
    if (!ReadFile(path, text)) {
        error = path + ": cannot be read";
        return false;
    }
    if (!Apply(text, settings, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

// The key here is "HashPrefix" with a capital H, while Apply reads "hashPrefix"; JSON keys are
// case-sensitive. A file without it still succeeds and leaves the prefix unchanged, and its length
// is checked only when BackendServer starts.
bool ServerSettingsFile::LoadBuildSettings(const std::string& path, ServerSettings& settings, std::string& error) {
    std::string text;
    if (!ReadFile(path, text)) {
        error = path + ": cannot be read";
        return false;
    }
    json object = json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        error = path + ": not a JSON object";
        return false;
    }
    if (!TakeString(object, "HashPrefix", settings.HashPrefix, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

// The whole file is the tuning object, with no "remoteTuning" member around it. It replaces what
// Apply may have set, so the order of the two calls decides which values are served.
bool ServerSettingsFile::LoadTuningFile(const std::string& path, ServerSettings& settings, std::string& error) {
    std::string text;
    if (!ReadFile(path, text)) {
        error = path + ": cannot be read";
        return false;
    }
    json object = json::parse(text, nullptr, false);
    // Keeps RemoteTuning an object, as its default is; on failure the earlier values stay.
    if (object.is_discarded() || !object.is_object()) {
        error = path + ": not a JSON object";
        return false;
    }
    settings.RemoteTuning = object;
    return true;
}

}  // namespace backend
