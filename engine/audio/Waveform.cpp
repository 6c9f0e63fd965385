#include "engine/audio/Waveform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ringfort {

namespace {

std::size_t SampleCount(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * Waveform::SAMPLE_RATE));
}

double ShapeAt(Waveform::Shape shape, double phase) {  // phase in [0, 1)
    switch (shape) {
        case Waveform::Shape::Sine:
            return std::sin(2.0 * std::numbers::pi * phase);
        case Waveform::Shape::Triangle:
            return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
        case Waveform::Shape::Square:
            return phase < 0.5 ? 1.0 : -1.0;
        case Waveform::Shape::Saw:
            return 2.0 * phase - 1.0;
    }
    return 0.0;
}

}  // namespace

Waveform Waveform::Silence(double seconds) { return Waveform(std::vector<float>(SampleCount(seconds), 0.0f)); }

Waveform Waveform::Tone(double startHz, double endHz, double seconds, Shape shape) {
    const std::size_t count = SampleCount(seconds);
    std::vector<float> samples(count);
    const double ratio = startHz > 0 && endHz > 0 ? endHz / startHz : 1.0;
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<float>(ShapeAt(shape, phase));
        const double t = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
        phase += startHz * std::pow(ratio, t) / SAMPLE_RATE;
        phase -= std::floor(phase);
    }
    return Waveform(std::move(samples));
}

Waveform Waveform::Noise(double seconds, std::uint32_t seed) {
    const std::size_t count = SampleCount(seconds);
    std::vector<float> samples(count);
    std::uint32_t state = seed ? seed : 1u;
    for (float& s : samples) {
        state ^= state << 13;  // xorshift: cheap, and the same seed always sounds the same
        state ^= state >> 17;
        state ^= state << 5;
        s = static_cast<float>(static_cast<double>(state) / 2147483648.0 - 1.0);
    }
    return Waveform(std::move(samples));
}

Waveform& Waveform::Envelope(double attackSeconds) {
    const std::size_t count = _samples.size();
    const std::size_t attack = std::min(SampleCount(attackSeconds), count);
    const double decaySamples = static_cast<double>(count - attack);
    for (std::size_t i = 0; i < count; ++i) {
        double level = 1.0;
        if (i < attack)
            level = static_cast<double>(i) / static_cast<double>(attack);
        else if (decaySamples > 0)
            level = std::exp(-6.9 * static_cast<double>(i - attack) / decaySamples);
        _samples[i] = static_cast<float>(_samples[i] * level);
    }
    return *this;
}

Waveform& Waveform::FadeOut(double seconds) {
    const std::size_t count = _samples.size();
    const std::size_t fade = std::min(SampleCount(seconds), count);
    for (std::size_t i = 0; i < fade; ++i)
        _samples[count - 1 - i] = static_cast<float>(_samples[count - 1 - i] * static_cast<double>(i) / fade);
    return *this;
}

Waveform& Waveform::LowPass(double cutoffHz) {
    const double rc = 1.0 / (2.0 * std::numbers::pi * cutoffHz);
    const double dt = 1.0 / SAMPLE_RATE;
    const double alpha = dt / (rc + dt);
    double previous = 0.0;
    for (float& s : _samples) {
        previous += alpha * (s - previous);
        s = static_cast<float>(previous);
    }
    return *this;
}

Waveform& Waveform::Gain(double gain) {
    for (float& s : _samples) s = static_cast<float>(s * gain);
    return *this;
}

Waveform& Waveform::Mix(const Waveform& other, double offsetSeconds, double gain) {
    const std::size_t offset = SampleCount(offsetSeconds);
    if (_samples.size() < offset + other._samples.size()) _samples.resize(offset + other._samples.size(), 0.0f);
    for (std::size_t i = 0; i < other._samples.size(); ++i)
        _samples[offset + i] = static_cast<float>(_samples[offset + i] + other._samples[i] * gain);
    return *this;
}

Waveform& Waveform::Append(const Waveform& other) {
    _samples.insert(_samples.end(), other._samples.begin(), other._samples.end());
    return *this;
}

double Waveform::Peak() const {
    double peak = 0.0;
    for (float s : _samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return peak;
}

std::vector<std::int16_t> Waveform::ToPcm(double peak) const {
    const double loudest = Peak();
    const double scale = loudest > 0 ? std::clamp(peak, 0.0, 1.0) * 32767.0 / loudest : 0.0;
    std::vector<std::int16_t> pcm(_samples.size());
    for (std::size_t i = 0; i < _samples.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(_samples[i] * scale, -32767.0, 32767.0)));
    return pcm;
}

}  // namespace ringfort
