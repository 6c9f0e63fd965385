/*
 * Plays the game's clips through SDL_mixer, with channel 0 for the background loop and the others
 * for one-shots. AddClip returns an index that Play and Loop take, and _channelClip remembers
 * which clip was last started on a channel, which is how voices are counted.
 */
#include "engine/platform/AudioMixer.h"

#include "engine/audio/Waveform.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cstdio>

namespace ringfort {

namespace {

constexpr int LOOP_CHANNEL = 0;

// Adding 0.5 before the cast rounds to the nearest step: with a maximum of 128, a volume of 0.3 is
// 38.4 and becomes 38.
int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

std::unique_ptr<AudioMixer> AudioMixer::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "Audio: no audio device (%s); the game plays silently\n", SDL_GetError());
        return nullptr;
    }
    // No format changes allowed: SDL converts to the device, so clips keep their pitch.
    if (Mix_OpenAudioDevice(Waveform::SAMPLE_RATE, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        std::fprintf(stderr, "Audio: cannot open the audio device (%s); the game plays silently\n", Mix_GetError());
        // Undoes the start above, since no AudioMixer exists whose destructor could do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(CHANNELS);
    Mix_ReserveChannels(1);  // the loop's channel is never taken by a one-shot
    return std::unique_ptr<AudioMixer>(new AudioMixer());
}

// Playback stops first, because the chunks being freed and the samples behind them may still be in
// use by a channel.
AudioMixer::~AudioMixer() {
    Mix_HaltChannel(-1);
    for (auto& clip : _clips) Mix_FreeChunk(clip->Chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioMixer::AddClip(std::vector<std::int16_t> samples, ClipOptions options) {
    auto clip = std::make_unique<Clip>();
    clip->Stereo.reserve(samples.size() * 2);
    // The device is opened with two channels, so each mono sample is written twice, left and
    // right.
    for (std::int16_t s : samples) {
        clip->Stereo.push_back(s);
        clip->Stereo.push_back(s);
    }
    clip->Options = options;
    // The chunk does not copy the samples, so Stereo must not be resized or freed while the chunk
    // is in use.
    clip->Chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip->Stereo.data()),
                                    static_cast<Uint32>(clip->Stereo.size() * sizeof(std::int16_t)));
    _clips.push_back(std::move(clip));
    return static_cast<int>(_clips.size()) - 1;
}

int AudioMixer::VoicesOf(int clip) const {
    int voices = 0;
    // Entries of one-shots that ended are not cleared, hence the question whether the channel
    // still plays.
    for (int channel = 1; channel < CHANNELS; ++channel)
        if (_channelClip[channel] == clip && Mix_Playing(channel)) ++voices;
    return voices;
}

void AudioMixer::Play(int clip, float volume) {
    if (clip < 0 || clip >= static_cast<int>(_clips.size()) || volume <= 0.0f) return;
    Clip& c = *_clips[clip];
    if (VoicesOf(clip) >= c.Options.VoiceLimit) {
        ++_refused;
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    // A clip started again within DuckSeconds plays at half volume, so quick repeats do not pile
    // up.
    if (std::chrono::duration<double>(now - c.LastStart).count() < c.Options.DuckSeconds) volume *= 0.5f;
    c.LastStart = now;
    const int channel = Mix_PlayChannel(-1, c.Chunk, 0);
    if (channel < 0) {
        ++_refused;  // every channel busy
        return;
    }
    _channelClip[channel] = clip;
    // The channel still has the volume of its previous sound, so it is set on every play.
    Mix_Volume(channel, MixerVolume(volume));
}

// Asking for the clip that is already looping neither restarts it nor changes its volume; another
// clip takes over the channel.
void AudioMixer::Loop(int clip, float volume) {
    if (clip < 0 || clip >= static_cast<int>(_clips.size())) return;
    if (_channelClip[LOOP_CHANNEL] == clip && Mix_Playing(LOOP_CHANNEL)) return;  // already looping
    _channelClip[LOOP_CHANNEL] = clip;
    Mix_PlayChannel(LOOP_CHANNEL, _clips[clip]->Chunk, -1);
    Mix_Volume(LOOP_CHANNEL, MixerVolume(volume));
}

void AudioMixer::StopLoop() {
    Mix_HaltChannel(LOOP_CHANNEL);
    _channelClip[LOOP_CHANNEL] = -1;
}

void AudioMixer::SetMasterVolume(float volume) { Mix_MasterVolume(MixerVolume(volume)); }

}  // namespace ringfort
