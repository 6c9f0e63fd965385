// An answer of the remote functions: the first byte picks the HTTP status, the rest is the body.
// The result is read as every answer record the game knows; the body also as an account answer.
#include "tests/fuzz/FuzzInput.h"

#include "engine/io/HttpResponse.h"
#include "game/rules/online/FunctionsResponseDTO.h"
#include "services/CallableFunctionsClient.h"
#include "services/RestAccountService.h"

using namespace ringfort;

namespace {

constexpr int STATUSES[] = {200, 400, 401, 403, 404, 429, 500, 503};

void ReadResult(const std::string& result) {
    (void)ReadFunctionsResponse<FunctionsResponseDTO>(result);
    (void)ReadFunctionsResponse<SyncResponseDTO>(result);
    (void)ReadFunctionsResponse<GetTournamentResponseDTO>(result);
    (void)ReadFunctionsResponse<JoinTournamentResponseDTO>(result);
    (void)ReadFunctionsResponse<UpdateTournamentResponseDTO>(result);
    (void)ReadFunctionsResponse<SetNicknameResponseDTO>(result);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    if (size == 0) return 0;
    HttpResponse response;
    response.Ok = true;
    response.Status = STATUSES[data[0] % std::size(STATUSES)];
    response.Body = std::string(fuzz::Text(data + 1, size - 1));
    CallableFunctionsClient::Answer(response, [](bool ok, const std::string& text) {
        if (ok) ReadResult(text);
    });
    // The body alone as a result text too, so the record readers see every shape directly.
    ReadResult(response.Body);
    (void)RestAccountService::ErrorCode(response);
    return 0;
}
