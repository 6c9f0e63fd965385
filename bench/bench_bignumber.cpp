// BigNumber against plain double on the operations the battle runs every frame, and the notation.
#include "engine/math/BigNumber.h"
#include "engine/math/NumberFormat.h"
#include "game/rules/economy/Methods.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <string>

using namespace ringfort;

namespace
{

constexpr size_t COUNT = 1024; // a power of two, so the index wraps with a mask
constexpr size_t MASK = COUNT - 1;

// Two sets, fixed seed. Mixed: magnitudes from 1 to 10^15, a fifth negative, so which operand is
// larger and whether a sum carries are coin flips (the worst case for branches). Steady: what a
// battle frame does most, health of 10^6..10^7 against hits of 10^4..10^6, all positive.
struct Inputs
{
    std::array<double, COUNT> A{};
    std::array<double, COUNT> B{};
    std::array<double, COUNT> Health{};
    std::array<double, COUNT> Hits{};
    std::array<BigNumber, COUNT> BigHealth{};
    std::array<BigNumber, COUNT> BigHits{};
    std::array<double, COUNT> Bases{};
    std::array<double, COUNT> Waves{};
    std::array<BigNumber, COUNT> BigA{};
    std::array<BigNumber, COUNT> BigB{};
    std::array<BigNumber, COUNT> BigBases{};

    Inputs()
    {
        uint64_t state = 12345;
        const auto next = [&state] {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            return static_cast<double>(state >> 11) * 0x1p-53;
        };
        for (size_t i = 0; i < COUNT; ++i)
        {
            A[i] = std::pow(10.0, next() * 15.0);
            B[i] = std::pow(10.0, next() * 15.0) * (next() < 0.2 ? -1.0 : 1.0);
            Bases[i] = 1.0 + next() * 0.2;
            Waves[i] = std::floor(1.0 + next() * 500.0);
            Health[i] = std::pow(10.0, 6.0 + next());
            Hits[i] = std::pow(10.0, 4.0 + next() * 2.0);
            BigHealth[i] = Health[i];
            BigHits[i] = Hits[i];
            BigA[i] = A[i];
            BigB[i] = B[i];
            BigBases[i] = Bases[i];
        }
    }
};

const Inputs& Data()
{
    static const Inputs inputs;
    return inputs;
}

template <typename T, typename U, typename Op>
void RunBinary(benchmark::State& state, const std::array<T, COUNT>& a, const std::array<U, COUNT>& b, Op op)
{
    size_t i = 0;
    for (auto _ : state)
    {
        auto result = op(a[i & MASK], b[(i * 7 + 3) & MASK]);
        benchmark::DoNotOptimize(result);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void DoubleAddMixed(benchmark::State& state)
{
    RunBinary(state, Data().A, Data().B, [](double x, double y) { return x + y; });
}

void BigNumberAddMixed(benchmark::State& state)
{
    RunBinary(state, Data().BigA, Data().BigB, [](BigNumber x, BigNumber y) { return x + y; });
}

void DoubleSubtractSteady(benchmark::State& state)
{
    RunBinary(state, Data().Health, Data().Hits, [](double x, double y) { return x - y; });
}

void BigNumberSubtractSteady(benchmark::State& state)
{
    RunBinary(state, Data().BigHealth, Data().BigHits, [](BigNumber x, BigNumber y) { return x - y; });
}

void DoubleCompareSteady(benchmark::State& state)
{
    RunBinary(state, Data().Health, Data().Hits, [](double x, double y) { return x <= y; });
}

void BigNumberCompareSteady(benchmark::State& state)
{
    RunBinary(state, Data().BigHealth, Data().BigHits, [](BigNumber x, BigNumber y) { return x <= y; });
}

void DoubleMultiply(benchmark::State& state)
{
    RunBinary(state, Data().A, Data().B, [](double x, double y) { return x * y; });
}

void BigNumberMultiply(benchmark::State& state)
{
    RunBinary(state, Data().BigA, Data().BigB, [](BigNumber x, BigNumber y) { return x * y; });
}

void BigNumberMultiplyByDouble(benchmark::State& state)
{
    RunBinary(state, Data().BigA, Data().B, [](BigNumber x, double y) { return x * y; });
}

void DoubleCompareMixed(benchmark::State& state)
{
    RunBinary(state, Data().A, Data().B, [](double x, double y) { return x < y; });
}

void BigNumberCompareMixed(benchmark::State& state)
{
    RunBinary(state, Data().BigA, Data().BigB, [](BigNumber x, BigNumber y) { return x < y; });
}

void DoublePow(benchmark::State& state)
{
    RunBinary(state, Data().Bases, Data().Waves, [](double base, double wave) { return std::pow(base, wave); });
}

void BigNumberPow(benchmark::State& state)
{
    RunBinary(state, Data().BigBases, Data().Waves, [](BigNumber base, double wave) { return base.Pow(wave); });
}

void DoubleFixedText(benchmark::State& state)
{
    // The double counterpart of the notation: plain fixed text with two decimals.
    RunBinary(state, Data().A, Data().B, [](double x, double) {
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 2).ptr;
        return std::string(buffer, end);
    });
}

void BigNumberNotate(benchmark::State& state)
{
    NumberFormat::SetCurrent(NumberFormat::Invariant());
    RunBinary(state, Data().BigA, Data().BigB, [](BigNumber x, BigNumber) { return Methods::Notate(x, 2); });
}

} // namespace

BENCHMARK(DoubleAddMixed);
BENCHMARK(BigNumberAddMixed);
BENCHMARK(DoubleSubtractSteady);
BENCHMARK(BigNumberSubtractSteady);
BENCHMARK(DoubleCompareSteady);
BENCHMARK(BigNumberCompareSteady);
BENCHMARK(DoubleMultiply);
BENCHMARK(BigNumberMultiply);
BENCHMARK(BigNumberMultiplyByDouble);
BENCHMARK(DoubleCompareMixed);
BENCHMARK(BigNumberCompareMixed);
BENCHMARK(DoublePow);
BENCHMARK(BigNumberPow);
BENCHMARK(DoubleFixedText);
BENCHMARK(BigNumberNotate);

BENCHMARK_MAIN();
