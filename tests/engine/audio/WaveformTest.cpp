/*
 * Tests the sound generator by measuring its samples instead of comparing them with stored audio.
 * Pitch is read from counted zero crossings and loudness from the root mean square, both over a
 * chosen range of samples. The tests go from plain tones and sweeps through envelope, filter and
 * mixing to the final 16-bit conversion.
 */
#include "engine/audio/Waveform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace ringfort {
namespace {

// Counts steps from below zero to zero or above, one per cycle. A tone that starts at zero gets no
// count for its first cycle, so callers allow some slack.
int RisingZeroCrossings(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) ++crossings;
    return crossings;
}

// The range must not be empty, as the sum is divided by its length. A full-scale sine gives about
// 0.707.
double Rms(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += samples[i] * samples[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

TEST(WaveformTest, TonesHaveTheirPitchAndLength) {
    const struct {
        double hz;
        Waveform::Shape shape;
    } cases[] = {{440, Waveform::Shape::Sine},
                 {220, Waveform::Shape::Triangle},
                 {1000, Waveform::Shape::Square},
                 {110, Waveform::Shape::Saw}};
    for (const auto& c : cases) {
        // One second long, so the number of crossings is the pitch in hertz.
        const Waveform tone = Waveform::Tone(c.hz, c.hz, 1.0);
        EXPECT_EQ(tone.Samples().size(), static_cast<std::size_t>(Waveform::SAMPLE_RATE));
        const Waveform shaped = Waveform::Tone(c.hz, c.hz, 1.0, c.shape);
        EXPECT_NEAR(RisingZeroCrossings(shaped.Samples(), 0, shaped.Samples().size()), c.hz, 2) << c.hz;
        EXPECT_LE(shaped.Peak(), 1.0 + 1e-6);
    }
}

TEST(WaveformTest, ASweepEndsAtItsTargetPitch) {
    const Waveform sweep = Waveform::Tone(800, 200, 2.0);
    const auto& s = sweep.Samples();
    const std::size_t tenth = s.size() / 20;  // the first and last twentieth of the sweep
    // Over 0.1 s each crossing stands for 10 Hz, and the pitch is already moving, hence the wide
    // tolerances.
    EXPECT_NEAR(RisingZeroCrossings(s, 0, tenth) / 0.1, 800, 60);
    EXPECT_NEAR(RisingZeroCrossings(s, s.size() - tenth, s.size()) / 0.1, 200, 20);
}

TEST(WaveformTest, TheEnvelopeRisesThenDiesAway) {
    Waveform tone = Waveform::Tone(440, 440, 0.5);
    tone.Envelope(0.05);
    const auto& s = tone.Samples();
    // A twentieth of a second, the same 0.05 s given to Envelope, so the loudness is measured just
    // after the rise.
    const std::size_t attack = Waveform::SAMPLE_RATE / 20;
    EXPECT_LT(std::fabs(s[0]), 1e-6) << "no click at the start";
    EXPECT_GT(Rms(s, attack, attack + 2000), 0.5);
    EXPECT_LT(Rms(s, s.size() - 500, s.size()), 0.005) << "faded to about -60 dB at the end";
}

TEST(WaveformTest, LowPassTakesTheHissOutOfNoise) {
    const Waveform noise = Waveform::Noise(0.5, 7);
    // Same seed as the unfiltered noise, so the filter is the only difference.
    Waveform filtered = Waveform::Noise(0.5, 7);
    filtered.LowPass(300);
    const std::size_t n = noise.Samples().size();
    EXPECT_LT(Rms(filtered.Samples(), 0, n), Rms(noise.Samples(), 0, n) * 0.3);
    EXPECT_EQ(Waveform::Noise(0.1, 7).Samples(), Waveform::Noise(0.1, 7).Samples()) << "a seed always sounds the same";
    EXPECT_NE(Waveform::Noise(0.1, 7).Samples(), Waveform::Noise(0.1, 8).Samples());
}

TEST(WaveformTest, MixGrowsAndAppendJoins) {
    Waveform a = Waveform::Tone(440, 440, 0.1);
    // Starts at 0.05 s and lasts 0.1 s, so it runs past the end of a and must lengthen it to 0.15
    // s.
    a.Mix(Waveform::Tone(660, 660, 0.1), 0.05, 0.5);
    EXPECT_NEAR(a.Seconds(), 0.15, 1e-3);
    Waveform b = Waveform::Silence(0.2);
    b.Append(Waveform::Tone(100, 100, 0.3));
    EXPECT_NEAR(b.Seconds(), 0.5, 1e-3);
    // 8000 samples lie within the 0.2 s of silence, which is 8820 samples at 44100 a second.
    EXPECT_EQ(Rms(b.Samples(), 0, 8000), 0.0);
}

TEST(WaveformTest, PcmReachesTheAskedPeakAndNeverWraps) {
    Waveform loud = Waveform::Tone(440, 440, 0.2, Waveform::Shape::Square);
    loud.Gain(5.0);
    const std::vector<std::int16_t> pcm = loud.ToPcm(0.5);
    int peak = 0;
    for (std::int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // Half of 32767, rounded, although the gain had pushed the samples far beyond full scale.
    EXPECT_NEAR(peak, 16384, 2);
    const std::vector<std::int16_t> full = loud.ToPcm(3.0);  // asked beyond full scale: clamped
    for (std::int16_t s : full) ASSERT_GE(s, -32767);
    // Silence has no peak to scale up to the one asked for, and must still come out as zeros: 0.1
    // s is 4410 samples.
    EXPECT_TRUE(Waveform::Silence(0.1).ToPcm(0.5) == std::vector<std::int16_t>(4410, 0));
}

}  // namespace
}  // namespace ringfort
