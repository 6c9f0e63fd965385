#pragma once

#include "engine/audio/Waveform.h"
#include "engine/core/AudioOutput.h"
#include "game/systems/device/GameSound.h"

#include <string>

namespace ringfort {

/// The recipes of the game's sounds: short, soft-edged clips made from tones and noise, each
/// with the voice limit that keeps a busy wave from piling up copies of it.
class SoundBank {
public:
    static Waveform Make(GameSound sound);
    /// A unit's hit sound by its data name ("hit_bullet", ...); a soft tick for unknown names.
    static Waveform MakeHit(const std::string& name);
    /// A loop of a few bars that joins end to start without a click.
    static Waveform MakeMusic(MusicTrack track);
    static AudioOutput::ClipOptions OptionsOf(GameSound sound);
    /// How loud a clip is made (0..1 of full scale): busy sounds quieter, so their sum stays clean.
    static double PeakOf(GameSound sound);
};

}  // namespace ringfort
