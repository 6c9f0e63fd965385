// ID token checking. Even first bytes: the input is a whole token from a stranger. Odd: the input
// is the payload of a token signed with the server's own key, so the claim reading is reached.
// Property: a token the signer makes for any user verifies with that user's claims.
#include "tests/fuzz/FuzzInput.h"

#include "engine/io/Crypto.h"
#include "server/auth/TokenSigner.h"

using namespace backend;
using ringfort::Crypto;

namespace {

constexpr int64_t NOW = 1767225600;  // 2026-01-01
const char* const KEY = "fuzzing-signing-key";

std::string SignedWithPayload(std::string_view payload) {
    std::string input =
        Crypto::Base64UrlEncode(R"({"alg":"HS256","typ":"JWT"})") + "." + Crypto::Base64UrlEncode(payload);
    return input + "." + Crypto::Base64UrlEncode(Crypto::HmacSha256(KEY, input));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const TokenSigner signer(KEY, "ringfort", 3600);
    std::string_view rest = ringfort::fuzz::Text(data + 1, size - 1);
    TokenClaims claims;
    if (data[0] % 2 == 0) {
        (void)signer.Verify(std::string(rest), NOW, claims);
    } else {
        (void)signer.Verify(SignedWithPayload(rest), NOW, claims);
    }
    // Accounts hold text the server parsed from JSON; printable characters stand for it here.
    std::string printable;
    for (char c : rest)
        if (c >= ' ' && c <= '~') printable += c;
    std::string userId = printable.substr(0, printable.size() / 2);
    if (userId.empty()) return 0;
    std::string email = printable.substr(printable.size() / 2);
    TokenClaims mine;
    if (signer.Verify(signer.Sign(userId, email, NOW), NOW, mine) != TokenCheck::Valid || mine.UserId != userId)
        ringfort::fuzz::Broken("a token made by the signer verifies for its user");
    return 0;
}
