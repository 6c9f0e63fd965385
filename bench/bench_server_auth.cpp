// Cost of the backend's per-request cryptography: the Argon2id password hash (sign-up, sign-in,
// reset) at the default settings, and the ID-token check every remote-function call pays.
#include <benchmark/benchmark.h>

#include "server/ServerSettings.h"
#include "server/auth/PasswordHasher.h"
#include "server/auth/TokenSigner.h"

namespace {

void BM_PasswordVerifyDefaultCost(benchmark::State& state) {
    backend::ServerSettings defaults;
    backend::PasswordHasher hasher(defaults.PasswordOpsLimit, defaults.PasswordMemLimit, 1);
    std::string hash = hasher.Hash("correct horse battery staple");
    for (auto _ : state) benchmark::DoNotOptimize(hasher.Verify(hash, "correct horse battery staple"));
    state.SetLabel("Argon2id ops " + std::to_string(defaults.PasswordOpsLimit) + ", " +
                   std::to_string(defaults.PasswordMemLimit >> 20) + " MiB");
}
BENCHMARK(BM_PasswordVerifyDefaultCost)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_IdTokenVerify(benchmark::State& state) {
    backend::TokenSigner signer("0123456789abcdef0123456789abcdef", "ringfort", 3600);
    std::string token = signer.Sign("AbCdEfGhIjKlMnOpQrStUvWxYz12", "player@example.com", 1798624800);
    backend::TokenClaims claims;
    for (auto _ : state) benchmark::DoNotOptimize(signer.Verify(token, 1798624900, claims));
}
BENCHMARK(BM_IdTokenVerify)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
