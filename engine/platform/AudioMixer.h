#pragma once

#include "engine/core/AudioOutput.h"

#include <chrono>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace ringfort {

/// The game's sound on SDL2_mixer: a device opened at 44.1 kHz, clips kept in memory, one
/// channel reserved for the background loop and a voice limit per clip, so that a busy wave
/// neither drowns every other sound nor clips the sum.
class AudioMixer : public AudioOutput {
public:
    /// Opens the default audio device; nullptr (with a line on stderr) when there is none.
    static std::unique_ptr<AudioMixer> Open();
    ~AudioMixer() override;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int AddClip(std::vector<std::int16_t> samples, ClipOptions options) override;
    void Play(int clip, float volume) override;
    void Loop(int clip, float volume) override;
    void StopLoop() override;
    void SetMasterVolume(float volume) override;
    std::uint64_t RefusedPlays() const override { return _refused; }

    /// Channels mixed at once, the loop's included.
    static constexpr int CHANNELS = 32;

private:
    AudioMixer() = default;
    struct Clip {
        std::vector<std::int16_t> Stereo;  // interleaved; the chunk points into it
        Mix_Chunk* Chunk = nullptr;
        ClipOptions Options;
        std::chrono::steady_clock::time_point LastStart{};
    };
    int VoicesOf(int clip) const;

    std::vector<std::unique_ptr<Clip>> _clips;
    std::vector<int> _channelClip = std::vector<int>(CHANNELS, -1);
    std::uint64_t _refused = 0;
};

}  // namespace ringfort
