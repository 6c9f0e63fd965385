#pragma once

#include <cstdint>
#include <vector>

namespace ringfort {

/// A mono sound made in code: tones, sweeps and noise shaped by envelopes and filters, mixed and
/// joined, then turned into 16-bit samples. The game has no audio files; every clip is one of these.
class Waveform {
public:
    /// Samples per second of every waveform.
    static constexpr int SAMPLE_RATE = 44100;

    enum class Shape { Sine, Triangle, Square, Saw };

    /// Silence of a given length.
    static Waveform Silence(double seconds);
    /// A tone whose pitch glides from startHz to endHz (exponentially) over its length.
    static Waveform Tone(double startHz, double endHz, double seconds, Shape shape = Shape::Sine);
    /// White noise from a seed (the same seed gives the same noise).
    static Waveform Noise(double seconds, std::uint32_t seed);

    /// A linear rise over attack seconds, then an exponential fall to about -60 dB at the end.
    Waveform& Envelope(double attackSeconds);
    /// Fades the last seconds out linearly (for loops and clicks that must not pop).
    Waveform& FadeOut(double seconds);
    /// One-pole low-pass filter.
    Waveform& LowPass(double cutoffHz);
    /// Multiplies every sample.
    Waveform& Gain(double gain);
    /// Adds other into this at an offset, growing this where other reaches past its end.
    Waveform& Mix(const Waveform& other, double offsetSeconds, double gain = 1.0);
    /// Appends other after this.
    Waveform& Append(const Waveform& other);

    /// Largest absolute sample.
    [[nodiscard]] double Peak() const;
    [[nodiscard]] double Seconds() const { return static_cast<double>(_samples.size()) / SAMPLE_RATE; }
    [[nodiscard]] const std::vector<float>& Samples() const { return _samples; }
    /// The samples scaled so the loudest reaches peak (0..1 of full scale), as signed 16-bit.
    [[nodiscard]] std::vector<std::int16_t> ToPcm(double peak) const;

private:
    explicit Waveform(std::vector<float> samples) : _samples(std::move(samples)) {}
    std::vector<float> _samples;
};

}  // namespace ringfort
