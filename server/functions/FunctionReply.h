#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace backend {

/// Error statuses of the callable-function protocol (Ok = a result is returned).
enum class FunctionStatus { Ok, Unauthenticated, InvalidArgument, PermissionDenied, NotFound, Internal };

/// One call of a remote function: the token's user, the "data" object and the time.
struct FunctionCall {
    std::string UserId;
    const nlohmann::json& Data;
    /// Unix seconds.
    int64_t Now = 0;
    /// Unix milliseconds (same moment).
    int64_t NowMillis = 0;
};

/// What a function answers: a result object, or a protocol error.
struct FunctionReply {
    FunctionStatus Status = FunctionStatus::Ok;
    std::string Message;
    nlohmann::json Result;
    /// A result already serialised (serverTime included); used instead of Result when not empty.
    std::string RawResult;

    /// A result with success and message set (serverTime is added by the router).
    static FunctionReply Success(nlohmann::json fields, const std::string& message = "OK");
    /// A result with success false: the call worked but the backend refused the work.
    static FunctionReply Refused(const std::string& message, nlohmann::json fields = nlohmann::json::object());
    /// A result given as finished JSON text.
    static FunctionReply Raw(std::string text);
    /// A protocol error.
    static FunctionReply Error(FunctionStatus status, const std::string& message);
    /// The protocol's name of a status ("INVALID_ARGUMENT", ...).
    static const char* StatusName(FunctionStatus status);
    /// The HTTP status answered with a protocol error.
    static int HttpStatus(FunctionStatus status);
};

}  // namespace backend
