/*
 * Builds the answers a function can give and maps protocol statuses to names and HTTP codes.
 * Success, Refused and Raw leave Status at Ok, so they travel as HTTP 200; only Error sets it. The
 * router looks at Status first, then at RawResult, and falls back to Result.
 */
#include "server/functions/FunctionReply.h"

namespace backend {

FunctionReply FunctionReply::Success(nlohmann::json fields, const std::string& message) {
    FunctionReply reply;
    // fields must be an object or null, as operator[] with a key throws on other types; a success
    // or message already in it is overwritten.
    reply.Result = std::move(fields);
    reply.Result["success"] = true;
    reply.Result["message"] = message;
    return reply;
}

FunctionReply FunctionReply::Refused(const std::string& message, nlohmann::json fields) {
    FunctionReply reply;
    reply.Result = std::move(fields);
    reply.Result["success"] = false;
    reply.Result["message"] = message;
    return reply;
}

FunctionReply FunctionReply::Raw(std::string text) {
    FunctionReply reply;
    // The text must not be empty, or the router would send Result instead.
    reply.RawResult = std::move(text);
    return reply;
}

FunctionReply FunctionReply::Error(FunctionStatus status, const std::string& message) {
    FunctionReply reply;
    reply.Status = status;
    reply.Message = message;
    return reply;
}

const char* FunctionReply::StatusName(FunctionStatus status) {
    switch (status) {
        case FunctionStatus::Ok:
            return "OK";
        case FunctionStatus::Unauthenticated:
            return "UNAUTHENTICATED";
        case FunctionStatus::InvalidArgument:
            return "INVALID_ARGUMENT";
        case FunctionStatus::PermissionDenied:
            return "PERMISSION_DENIED";
        case FunctionStatus::NotFound:
            return "NOT_FOUND";
        case FunctionStatus::Internal:
            return "INTERNAL";
    }
    // Reached only by a value outside the enum.
    return "INTERNAL";
}

int FunctionReply::HttpStatus(FunctionStatus status) {
    switch (status) {
        case FunctionStatus::Ok:
            return 200;
        case FunctionStatus::Unauthenticated:
            return 401;
        case FunctionStatus::InvalidArgument:
            return 400;
        case FunctionStatus::PermissionDenied:
            return 403;
        case FunctionStatus::NotFound:
            return 404;
        case FunctionStatus::Internal:
            return 500;
    }
    return 500;
}

}  // namespace backend
