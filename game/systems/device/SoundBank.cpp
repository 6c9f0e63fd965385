/*
 * Builds every sound effect, hit and music loop from a few layered tones and noise bursts. Blip,
 * Burst, Arpeggio and Bar make the parts; Make, MakeHit and MakeMusic mix them into whole clips.
 * OptionsOf and PeakOf supply the playback limits and loudness separately, so the recipes only
 * settle the balance between layers. Nothing is kept between calls: each call makes a fresh
 * Waveform.
 */
#include "game/systems/device/SoundBank.h"

#include <array>

namespace ringfort {

namespace {

using Shape = Waveform::Shape;

// A tone gliding from startHz to endHz; equal values hold the pitch.
Waveform Blip(double startHz, double endHz, double seconds, Shape shape = Shape::Sine) {
    Waveform w = Waveform::Tone(startHz, endHz, seconds, shape);
    w.Envelope(0.003);
    return w;
}

// The noise is filtered before it is shaped, so the envelope acts on the sound that is finally
// heard. Each recipe passes a different seed.
Waveform Burst(double seconds, double cutoffHz, std::uint32_t seed) {
    Waveform w = Waveform::Noise(seconds, seed);
    w.LowPass(cutoffHz).Envelope(0.002);
    return w;
}

// Notes of a rising arpeggio, each ringing under the next.
Waveform Arpeggio(std::initializer_list<double> notes, double step, double ring) {
    // Starts with no length and relies on Mix to extend the clip as notes are added. Four notes
    // with step 0.07 and ring 0.22 start at 0, 0.07, 0.14 and 0.21 s, so the clip ends at 0.43 s.
    Waveform w = Waveform::Silence(0.0);
    double at = 0.0;
    for (double hz : notes) {
        Waveform note = Waveform::Tone(hz, hz, ring, Shape::Triangle);
        note.Envelope(0.005);
        w.Mix(note, at);
        at += step;
    }
    return w;
}

// A bar of a loop: a soft chord held for its length, with a plucked note on every beat.
Waveform Bar(std::array<double, 3> chord, double seconds, int beats, double pluckGain) {
    // Created at full length, so that bars appended one after another keep the beat.
    Waveform bar = Waveform::Silence(seconds);
    for (double hz : chord) {
        Waveform pad = Waveform::Tone(hz, hz, seconds, Shape::Triangle);
        pad.LowPass(900).Gain(0.25);
        bar.Mix(pad, 0.0);
    }
    // The battle's 2 s bar with 8 beats gives 0.25 s a beat, the menu's 3 s bar with 4 beats 0.75
    // s.
    const double beat = seconds / beats;
    for (int i = 0; i < beats; ++i) {
        // Steps through the chord's three notes in turn, one octave up. Lasting 0.9 of a beat, the
        // final pluck stays inside the bar: in battle it starts at 1.75 s and ends at 1.975 s of 2
        // s.
        Waveform pluck = Waveform::Tone(chord[i % 3] * 2.0, chord[i % 3] * 2.0, beat * 0.9, Shape::Sine);
        pluck.Envelope(0.004);
        bar.Mix(pluck, beat * i, pluckGain);
    }
    return bar;
}

}  // namespace

// Mix gains above 1, as in the bomb, only make one layer stronger than another; the level of the
// finished clip is set when PeakOf's value is passed to ToPcm.
Waveform SoundBank::Make(GameSound sound) {
    switch (sound) {
        case GameSound::Click: {
            Waveform w = Blip(2400, 1700, 0.025);
            w.Mix(Burst(0.006, 6000, 3), 0.0, 0.3);
            return w;
        }
        case GameSound::ClickDown:
            return Blip(900, 800, 0.03, Shape::Triangle);
        case GameSound::ClickUp:
            return Blip(1300, 1400, 0.03, Shape::Triangle);
        case GameSound::Shot: {
            Waveform w = Burst(0.05, 3500, 11);
            // The low-pass softens only the square blip here; the burst has already had its own
            // filter.
            w.Mix(Blip(1400, 600, 0.045, Shape::Square).LowPass(4000), 0.0, 0.35);
            return w;
        }
        case GameSound::Rocket: {
            Waveform w = Burst(0.25, 1200, 17);
            w.Mix(Blip(200, 520, 0.22, Shape::Saw).LowPass(1500), 0.0, 0.4);
            return w;
        }
        case GameSound::Bomb: {
            Waveform w = Burst(0.5, 600, 23);
            w.Mix(Blip(90, 38, 0.45), 0.0, 1.2);
            return w;
        }
        case GameSound::LaserHum: {
            Waveform w = Waveform::Tone(220, 230, 0.3, Shape::Saw);
            // A second saw 3 Hz above the first at the start and 4 Hz below it at the end makes
            // the hum waver as the two drift past each other.
            w.Mix(Waveform::Tone(223, 226, 0.3, Shape::Saw), 0.0);
            // Filter and envelope come after the mix, so both saws are shaped as one sound.
            w.LowPass(1800).Envelope(0.02);
            return w;
        }
        case GameSound::EnemyDeath: {
            Waveform w = Blip(620, 140, 0.16, Shape::Triangle);
            w.Mix(Burst(0.08, 2500, 29), 0.0, 0.5);
            return w;
        }
        case GameSound::BossDeath: {
            Waveform w = Burst(0.9, 700, 31);
            w.Mix(Blip(130, 30, 0.85), 0.0, 1.3);
            // The falling notes enter at 0.25 s; the last starts at 0.49 s and ends at 0.79 s,
            // inside the 0.9 s burst.
            w.Mix(Arpeggio({392, 330, 262}, 0.12, 0.3), 0.25, 0.4);
            return w;
        }
        case GameSound::WaveStart: {
            Waveform w = Blip(523.25, 523.25, 0.14, Shape::Triangle);
            // The higher note starts at 0.11 s, before the first ends at 0.14 s, so the two run
            // together without a gap.
            w.Mix(Blip(783.99, 783.99, 0.26, Shape::Triangle), 0.11);
            return w;
        }
        case GameSound::BossArrival: {
            Waveform w = Waveform::Tone(110, 55, 0.9, Shape::Saw);
            w.LowPass(700).Envelope(0.08);
            // Mixed in after the low-pass, so the deep blip is not filtered with the saw.
            w.Mix(Blip(55, 50, 0.9), 0.0, 1.5);
            return w;
        }
        case GameSound::Reward:
            return Arpeggio({523.25, 659.25, 783.99, 1046.5}, 0.07, 0.22);
        case GameSound::Purchase:
            return Arpeggio({880, 1318.5}, 0.05, 0.09);
        // Count is no sound and falls through to the empty clip below.
        case GameSound::Count:
            break;
    }
    return Waveform::Silence(0.0);
}

Waveform SoundBank::MakeHit(const std::string& name) {
    if (name == "hit_bullet") return Burst(0.03, 5000, 41);
    if (name == "hit_rocket") {
        Waveform w = Burst(0.14, 1500, 43);
        w.Mix(Blip(160, 70, 0.12), 0.0, 0.8);
        return w;
    }
    if (name == "hit_bomb") {
        Waveform w = Blip(120, 48, 0.18);
        w.Mix(Burst(0.12, 900, 47), 0.0, 0.6);
        return w;
    }
    if (name == "hit_laser") return Blip(1800, 1500, 0.04);
    if (name == "hit_base") return Blip(150, 90, 0.12, Shape::Square).LowPass(600);
    // Reached only by names not matched above; AudioController's HIT_NAMES are all matched.
    return Burst(0.02, 4000, 53);
}

Waveform SoundBank::MakeMusic(MusicTrack track) {
    // A minor, F, C and G: calm in the menu, a quicker pulse in battle.
    const std::array<std::array<double, 3>, 4> chords = {
        {{110.0, 130.81, 164.81}, {87.31, 110.0, 130.81}, {130.81, 164.81, 196.0}, {98.0, 123.47, 146.83}}};
    const bool battle = track == MusicTrack::Battle;
    Waveform loop = Waveform::Silence(0.0);
    // Four bars make a loop of 12 s in the menu (4 x 3 s) and 8 s in battle (4 x 2 s).
    for (const auto& chord : chords) loop.Append(Bar(chord, battle ? 2.0 : 3.0, battle ? 8 : 4, battle ? 0.35 : 0.25));
    loop.FadeOut(0.01);  // the join back to the start must not click
    return loop;
}

// Shots and enemy deaths come thickest in a wave, so they get the widest limit, while the one-off
// announcements get the narrowest. A new GameSound takes the default until it is listed.
AudioOutput::ClipOptions SoundBank::OptionsOf(GameSound sound) {
    switch (sound) {
        case GameSound::Shot:
        case GameSound::EnemyDeath:
            return {4, 0.05};
        case GameSound::Rocket:
        case GameSound::Bomb:
        case GameSound::LaserHum:
            return {2, 0.08};
        case GameSound::BossArrival:
        case GameSound::BossDeath:
        case GameSound::WaveStart:
            return {1, 0.5};
        default:
            return {2, 0.04};
    }
}

// Peaks are low where copies overlap: four shots at 0.16 add up to at most 0.64 of full scale.
double SoundBank::PeakOf(GameSound sound) {
    switch (sound) {
        case GameSound::Shot:
        case GameSound::EnemyDeath:
            return 0.16;
        case GameSound::Rocket:
        case GameSound::LaserHum:
            return 0.18;
        case GameSound::Bomb:
        case GameSound::BossDeath:
        case GameSound::BossArrival:
            return 0.4;
        default:
            return 0.3;
    }
}

}  // namespace ringfort
