/*
 * Compares each easing curve in the table with values worked out beforehand at five points, then
 * checks the ends and the clamping. Both parameterised tests run once per table row, and the row's
 * name labels the generated test. A separate test checks the peak of OutBack, which falls between
 * the table's quarter steps.
 */
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

using namespace ringfort;

namespace {

struct EaseCase {
    const char* Name;
    Ease Curve;
    std::array<double, 5> Expected;  // at t = 0, 0.25, 0.5, 0.75, 1
};

// Worked out from the textbook formulas (s = 1.70158 for Back, s * 1.525 for InOutBack, period
// 1/3 for OutElastic, 7.5625 / 2.75 for OutBounce).
const EaseCase EASE_CASES[] = {
    {"Linear", Ease::Linear, {0.0, 0.25, 0.5, 0.75, 1.0}},
    {"InQuad", Ease::InQuad, {0.0, 0.0625, 0.25, 0.5625, 1.0}},
    {"OutQuad", Ease::OutQuad, {0.0, 0.4375, 0.75, 0.9375, 1.0}},
    {"InOutQuad", Ease::InOutQuad, {0.0, 0.125, 0.5, 0.875, 1.0}},
    {"InCubic", Ease::InCubic, {0.0, 0.015625, 0.125, 0.421875, 1.0}},
    {"OutCubic", Ease::OutCubic, {0.0, 0.578125, 0.875, 0.984375, 1.0}},
    {"InOutCubic", Ease::InOutCubic, {0.0, 0.0625, 0.5, 0.9375, 1.0}},
    {"InSine", Ease::InSine, {0.0, 0.0761205, 0.2928932, 0.6173166, 1.0}},
    {"OutSine", Ease::OutSine, {0.0, 0.3826834, 0.7071068, 0.9238795, 1.0}},
    {"InOutSine", Ease::InOutSine, {0.0, 0.1464466, 0.5, 0.8535534, 1.0}},
    {"InBack", Ease::InBack, {0.0, -0.0641366, -0.0876975, 0.1825903, 1.0}},
    {"OutBack", Ease::OutBack, {0.0, 0.8174097, 1.0876975, 1.0641366, 1.0}},
    {"InOutBack", Ease::InOutBack, {0.0, -0.0996818, 0.5, 1.0996818, 1.0}},
    {"OutElastic", Ease::OutElastic, {0.0, 0.9116117, 1.015625, 1.0055243, 1.0}},
    {"OutBounce", Ease::OutBounce, {0.0, 0.47265625, 0.765625, 0.97265625, 1.0}},
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in EaseCase's
// namespace; failures then show the name instead of raw bytes.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.Name; }

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, MatchesTheFormulaAtQuarterSteps) {
    const EaseCase& c = GetParam();
    const float ts[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    // The sample times are exact in float; the tolerance covers float arithmetic and the seven
    // decimals of the table.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(Easing::Evaluate(c.Curve, ts[i]), c.Expected[i], 2e-6) << "t = " << ts[i];
}

TEST_P(EaseTable, EndsAreExactAndOutsideValuesClamp) {
    const EaseCase& c = GetParam();
    // Exact equality on purpose: a finished tween must land on its target, even for curves that
    // pass 1 on the way, such as OutBack.
    EXPECT_EQ(Easing::Evaluate(c.Curve, 0.0f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(c.Curve, 1.0f), 1.0f);
    EXPECT_EQ(Easing::Evaluate(c.Curve, -0.5f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(c.Curve, 1.5f), 1.0f);
}

// GoogleTest needs these names to be unique and alphanumeric, so a new row's Name must follow
// that.
INSTANTIATE_TEST_SUITE_P(AllEases, EaseTable, ::testing::ValuesIn(EASE_CASES),
                         [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.Name); });

TEST(Easing, OutBackOvershootsByTheStandardAmount) {
    // The peak of 1 + (s+1)(t-1)^3 + s(t-1)^2 lies at t - 1 = -2s / (3(s+1)).
    double s = 1.70158;
    // Gives u of about -0.42, so the peak of about 1.1 lies near t = 0.58.
    double u = -2.0 * s / (3.0 * (s + 1.0));
    double peak = 1.0 + (s + 1.0) * u * u * u + s * u * u;
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, static_cast<float>(1.0 + u)), peak, 1e-6);
    EXPECT_NEAR(peak, 1.1, 0.001);
}

}  // namespace
