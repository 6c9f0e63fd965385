#pragma once

#include <cstdint>
#include <vector>

namespace ringfort {

/// Where the game's sounds go. The platform's mixer implements it when an audio device is open;
/// headless runs, the simulator and tests have none, and the game then plays nothing.
class AudioOutput {
public:
    /// How many copies of a clip may sound at once, and how soon a repeat is softened.
    struct ClipOptions {
        int VoiceLimit = 4;
        /// A play this soon after the clip's last start sounds at half volume.
        double DuckSeconds = 0.06;
    };

    virtual ~AudioOutput() = default;
    /// Takes mono 16-bit samples at the mixer's rate; returns the clip's id.
    virtual int AddClip(std::vector<std::int16_t> samples, ClipOptions options) = 0;
    /// Plays a clip once at a volume of 0..1, unless it already sounds its voice limit.
    virtual void Play(int clip, float volume) = 0;
    /// Loops a clip as the background until another loop or StopLoop.
    virtual void Loop(int clip, float volume) = 0;
    virtual void StopLoop() = 0;
    /// Scales everything, the loop included (0 silences).
    virtual void SetMasterVolume(float volume) = 0;
    /// How many plays the voice limits turned away (for the statistics).
    virtual std::uint64_t RefusedPlays() const = 0;
};

}  // namespace ringfort
