// BigNumber against plain double, operation by operation, on operands drawn across the range.
//
// Each row walks arrays of 2^16 operands: far more than a branch predictor's history, so
// branches on sign, size or form are paid as they would be on real data, while the data stays
// in the L2 cache so the rows measure the arithmetic rather than memory.
#include "engine/math/BigNumber.h"
#include "engine/math/NumberFormat.h"
#include "game/rules/economy/Methods.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

using namespace ringfort;

namespace {

constexpr size_t COUNT = size_t{1} << 16;
constexpr size_t MASK = COUNT - 1;

uint64_t NextState(uint64_t& state) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return state >> 11;
}

double Unit(uint64_t& state) { return static_cast<double>(NextState(state)) * 0x1p-53; }

// Operand sets, fixed seed, a fifth of them negative:
// - Game: magnitudes 10^-2..10^15, fractions included (health, hits, prices, multipliers);
// - Wide: BigNumber only, magnitudes 10^0..10^600, a third of them beyond double range.
struct Operands {
    std::vector<double> A, B;
    std::vector<BigNumber> BigA, BigB;
    std::vector<BigNumber> WideA, WideB;
    std::vector<double> Bases, Powers;
    // Pairs f, 1/f, so a running product stays near one however long it runs.
    std::vector<double> Factors;
    std::vector<BigNumber> BigBases;

    Operands() {
        uint64_t state = 12345;
        const auto sign = [&state] { return Unit(state) < 0.2 ? -1.0 : 1.0; };
        for (size_t i = 0; i < COUNT; ++i) {
            A.push_back(std::pow(10.0, -2.0 + Unit(state) * 17.0) * sign());
            B.push_back(std::pow(10.0, -2.0 + Unit(state) * 17.0) * sign());
            BigA.push_back(A.back());
            BigB.push_back(B.back());
            WideA.push_back(BigNumber::FromParts((1.0 + Unit(state) * 9.0) * sign(), NextState(state) % 600));
            WideB.push_back(BigNumber::FromParts((1.0 + Unit(state) * 9.0) * sign(), NextState(state) % 600));
            Bases.push_back(1.0 + Unit(state) * 0.2);
            Powers.push_back(std::floor(1.0 + Unit(state) * 500.0));
            BigBases.push_back(Bases.back());
            Factors.push_back(i % 2 == 0 ? Bases.back() : 1.0 / Factors.back());
        }
    }
};

const Operands& Data() {
    static const Operands operands;
    return operands;
}

template <typename T, typename U, typename Op>
void RunBinary(benchmark::State& state, const std::vector<T>& a, const std::vector<U>& b, Op op) {
    size_t i = 0;
    for (auto _ : state) {
        auto result = op(a[i & MASK], b[(i * 7 + 3) & MASK]);
        benchmark::DoNotOptimize(result);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

// One running value fed by each operation in turn, as a base's health takes hit after hit or
// cash gathers rewards: each result waits for the one before, so latency rather than
// throughput decides.
template <typename T, typename U, typename Op>
void RunChain(benchmark::State& state, T start, const std::vector<U>& b, Op op) {
    T value = start;
    size_t i = 0;
    for (auto _ : state) {
        value = op(value, b[i & MASK]);
        ++i;
    }
    benchmark::DoNotOptimize(value);
    state.SetItemsProcessed(state.iterations());
}

// A comparison that decides a branch, as `if (health <= 0)` does: the branch is taken at random.
template <typename T>
void RunBranch(benchmark::State& state, const std::vector<T>& a, const std::vector<T>& b) {
    size_t i = 0;
    int64_t taken = 0;
    for (auto _ : state) {
        if (a[i & MASK] < b[(i * 7 + 3) & MASK]) {
            ++taken;
            benchmark::ClobberMemory();
        }
        ++i;
    }
    benchmark::DoNotOptimize(taken);
    state.SetItemsProcessed(state.iterations());
}

const auto Add = [](auto x, auto y) { return x + y; };
const auto Subtract = [](auto x, auto y) { return x - y; };
const auto Multiply = [](auto x, auto y) { return x * y; };
const auto Divide = [](auto x, auto y) { return x / y; };
const auto Less = [](auto x, auto y) { return x < y; };

void DoubleAdd(benchmark::State& s) { RunBinary(s, Data().A, Data().B, Add); }
void BigNumberAdd(benchmark::State& s) { RunBinary(s, Data().BigA, Data().BigB, Add); }
void BigNumberAddWide(benchmark::State& s) { RunBinary(s, Data().WideA, Data().WideB, Add); }
void DoubleAddChain(benchmark::State& s) { RunChain(s, 1e12, Data().B, Add); }
void BigNumberAddChain(benchmark::State& s) { RunChain(s, BigNumber(1e12), Data().BigB, Add); }
void DoubleSubtract(benchmark::State& s) { RunBinary(s, Data().A, Data().B, Subtract); }
void BigNumberSubtract(benchmark::State& s) { RunBinary(s, Data().BigA, Data().BigB, Subtract); }
void BigNumberSubtractWide(benchmark::State& s) { RunBinary(s, Data().WideA, Data().WideB, Subtract); }
void DoubleSubtractChain(benchmark::State& s) { RunChain(s, 1e12, Data().B, Subtract); }
void BigNumberSubtractChain(benchmark::State& s) { RunChain(s, BigNumber(1e12), Data().BigB, Subtract); }
void DoubleMultiply(benchmark::State& s) { RunBinary(s, Data().A, Data().B, Multiply); }
void BigNumberMultiply(benchmark::State& s) { RunBinary(s, Data().BigA, Data().BigB, Multiply); }
void BigNumberMultiplyWide(benchmark::State& s) { RunBinary(s, Data().WideA, Data().WideB, Multiply); }
void BigNumberMultiplyByDouble(benchmark::State& s) { RunBinary(s, Data().BigA, Data().B, Multiply); }
void DoubleMultiplyChain(benchmark::State& s) { RunChain(s, 1.0, Data().Factors, Multiply); }
void BigNumberMultiplyChain(benchmark::State& s) { RunChain(s, BigNumber(1.0), Data().Factors, Multiply); }
void DoubleDivide(benchmark::State& s) { RunBinary(s, Data().A, Data().B, Divide); }
void BigNumberDivide(benchmark::State& s) { RunBinary(s, Data().BigA, Data().BigB, Divide); }
void BigNumberDivideWide(benchmark::State& s) { RunBinary(s, Data().WideA, Data().WideB, Divide); }
void DoubleCompare(benchmark::State& s) { RunBinary(s, Data().A, Data().B, Less); }
void BigNumberCompare(benchmark::State& s) { RunBinary(s, Data().BigA, Data().BigB, Less); }
void BigNumberCompareWide(benchmark::State& s) { RunBinary(s, Data().WideA, Data().WideB, Less); }
void DoubleCompareBranch(benchmark::State& s) { RunBranch(s, Data().A, Data().B); }
void BigNumberCompareBranch(benchmark::State& s) { RunBranch(s, Data().BigA, Data().BigB); }
void BigNumberCompareBranchWide(benchmark::State& s) { RunBranch(s, Data().WideA, Data().WideB); }
void DoubleFloor(benchmark::State& s) {
    RunBinary(s, Data().A, Data().B, [](double x, double) { return std::floor(x); });
}
void BigNumberFloor(benchmark::State& s) {
    RunBinary(s, Data().BigA, Data().BigB, [](BigNumber x, BigNumber) { return x.Floor(); });
}
void BigNumberFloorWide(benchmark::State& s) {
    RunBinary(s, Data().WideA, Data().WideB, [](BigNumber x, BigNumber) { return x.Floor(); });
}
void DoubleRound(benchmark::State& s) {
    RunBinary(s, Data().A, Data().B, [](double x, double) { return std::round(x); });
}
void BigNumberRound(benchmark::State& s) {
    RunBinary(s, Data().BigA, Data().BigB, [](BigNumber x, BigNumber) { return x.Round(); });
}
void DoublePow(benchmark::State& s) {
    RunBinary(s, Data().Bases, Data().Powers, [](double b, double p) { return std::pow(b, p); });
}
void BigNumberPow(benchmark::State& s) {
    RunBinary(s, Data().BigBases, Data().Powers, [](BigNumber b, double p) { return b.Pow(p); });
}

void DoubleFixedText(benchmark::State& s) {
    // The double counterpart of the notation: plain fixed text with two decimals.
    RunBinary(s, Data().A, Data().B, [](double x, double) {
        char buffer[400];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 2).ptr;
        return std::string(buffer, end);
    });
}

void BigNumberNotate(benchmark::State& s) {
    NumberFormat::SetCurrent(NumberFormat::Invariant());
    RunBinary(s, Data().BigA, Data().BigB, [](BigNumber x, BigNumber) { return Methods::Notate(x, 2); });
}

void BigNumberNotateWide(benchmark::State& s) {
    NumberFormat::SetCurrent(NumberFormat::Invariant());
    RunBinary(s, Data().WideA, Data().WideB, [](BigNumber x, BigNumber) { return Methods::Notate(x, 2); });
}

}  // namespace

BENCHMARK(DoubleAdd);
BENCHMARK(BigNumberAdd);
BENCHMARK(BigNumberAddWide);
BENCHMARK(DoubleAddChain);
BENCHMARK(BigNumberAddChain);
BENCHMARK(DoubleSubtract);
BENCHMARK(BigNumberSubtract);
BENCHMARK(BigNumberSubtractWide);
BENCHMARK(DoubleSubtractChain);
BENCHMARK(BigNumberSubtractChain);
BENCHMARK(DoubleMultiply);
BENCHMARK(BigNumberMultiply);
BENCHMARK(BigNumberMultiplyWide);
BENCHMARK(BigNumberMultiplyByDouble);
BENCHMARK(DoubleMultiplyChain);
BENCHMARK(BigNumberMultiplyChain);
BENCHMARK(DoubleDivide);
BENCHMARK(BigNumberDivide);
BENCHMARK(BigNumberDivideWide);
BENCHMARK(DoubleCompare);
BENCHMARK(BigNumberCompare);
BENCHMARK(BigNumberCompareWide);
BENCHMARK(DoubleCompareBranch);
BENCHMARK(BigNumberCompareBranch);
BENCHMARK(BigNumberCompareBranchWide);
BENCHMARK(DoubleFloor);
BENCHMARK(BigNumberFloor);
BENCHMARK(BigNumberFloorWide);
BENCHMARK(DoubleRound);
BENCHMARK(BigNumberRound);
BENCHMARK(DoublePow);
BENCHMARK(BigNumberPow);
BENCHMARK(DoubleFixedText);
BENCHMARK(BigNumberNotate);
BENCHMARK(BigNumberNotateWide);

BENCHMARK_MAIN();
