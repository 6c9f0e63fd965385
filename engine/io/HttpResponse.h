#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ringfort {

/// Header lines of a request or response, in order.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// What came back from one HTTP request.
struct HttpResponse {
    /// True when an answer arrived, whatever its status; false on connection failure or time-out.
    bool Ok = false;
    /// HTTP status of the answer; 0 when none arrived.
    int Status = 0;
    /// Body of the answer.
    std::string Body;
    /// Header lines of the answer.
    HttpHeaders Headers;
    /// Why no answer arrived, naming the method and URL; empty when Ok.
    std::string Error;

    /// True for a 2xx answer.
    bool IsSuccess() const { return Ok && Status >= 200 && Status < 300; }
};

}  // namespace ringfort
