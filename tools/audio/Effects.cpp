#include "tools/audio/Effects.h"

#include "tools/audio/Drums.h"

#include <cmath>

namespace synth {
namespace {

Stereo OneShot(double seconds, const std::vector<Note>& notes, std::uint32_t seed) {
    Stereo b(seconds);
    Noise noise(seed);
    for (const Note& n : notes)
        Render(b, n, false, noise);
    // What little the high notes' corners still leave near the top goes here.
    LowPass(b, 15000, 8, false);
    SoftLimit(b, 0.95f);
    Edges(b);
    return b;
}

Note Tone(double at, double length, double midi, float volume, Wave wave) {
    Note n;
    n.start = at, n.length = length, n.hz = MidiHz(midi), n.volume = volume, n.wave = wave;
    return n;
}

Note Chime(double at, double midi, float volume) {
    Note n = Tone(at, 0.05, midi, volume, Wave::Bell);
    n.attack = 0.002, n.decay = 0.25, n.sustain = 0.25, n.release = 0.35;
    return n;
}

Note Blip(double at, double length, double midi, float volume) {
    Note n = Tone(at, length, midi, volume, Wave::Square);
    n.duty = 0.25, n.attack = 0.002, n.decay = 0.05, n.sustain = 0.6, n.release = 0.05;
    n.cutoff = 6000;
    return n;
}

// An upward run of blips ending on a held chime: the shape of every good news in the game.
std::vector<Note> Fanfare(const std::vector<int>& run, double step, float volume) {
    std::vector<Note> notes;
    for (std::size_t i = 0; i < run.size(); ++i)
        notes.push_back(Blip(double(i) * step, step * 0.8, run[i], volume));
    notes.push_back(Chime(double(run.size() - 1) * step, run.back() + 12, volume * 0.5f));
    return notes;
}

Stereo Jump() {
    Note up = Tone(0, 0.16, 64, 0.5f, Wave::Square);
    up.hz = 330, up.hzEnd = 880, up.duty = 0.25, up.attack = 0.003, up.decay = 0.1,
    up.sustain = 0.5;
    up.release = 0.07, up.cutoff = 5000;
    Note sparkle = up;
    sparkle.hz = 660, sparkle.hzEnd = 1760, sparkle.volume = 0.15f, sparkle.wave = Wave::Triangle;
    return OneShot(0.26, {up, sparkle}, 1);
}

Stereo Coin() {
    Note a = Blip(0, 0.06, 83, 0.4f);
    a.duty = 0.5, a.decay = 0.04, a.sustain = 0.8, a.release = 0.01, a.cutoff = 7000;
    Note b = a;
    b.start = 0.065, b.length = 0.1, b.hz = MidiHz(88), b.decay = 0.3, b.sustain = 0.3,
    b.release = 0.22;
    return OneShot(0.42, {a, b, Chime(0.065, 100, 0.12f)}, 2);
}

Stereo Death() {
    Note fall = Tone(0, 0.75, 0, 0.45f, Wave::Square);
    fall.hz = 620, fall.hzEnd = 70, fall.duty = 0.35, fall.attack = 0.005, fall.decay = 0.2;
    fall.sustain = 0.8, fall.release = 0.2, fall.vibrato = 0.8, fall.cutoff = 3000;
    Note crash = SnareNoise(0.0, 0.4f);
    crash.decay = 0.3;
    return OneShot(1.0, {fall, Kick(0.0, 0.8f), crash}, 3);
}

Stereo Victory() {
    std::vector<Note> notes;
    const double step = 0.12;
    const int run[] = {72, 76, 79, 84, 79, 84, 88};
    for (int i = 0; i < 7; ++i)
        notes.push_back(Blip(i * step, step * 0.9, run[i], 0.3f));
    // The held final chord, with a little vibrato, and a drum roll into it.
    for (int note : {72, 76, 79, 84}) {
        Note n = Tone(7 * step, 1.0, note, 0.2f, note == 84 ? Wave::Square : Wave::Triangle);
        n.duty = 0.3, n.attack = 0.01, n.decay = 0.3, n.sustain = 0.7, n.release = 0.5;
        n.vibrato = 0.15, n.cutoff = 5000;
        notes.push_back(n);
    }
    for (int i = 0; i < 6; ++i)
        notes.push_back(SnareNoise(0.24 + i * 0.1, 0.12f + 0.03f * float(i)));
    notes.push_back(Kick(7 * step));
    notes.push_back(Hat(7 * step, 0.25f, 0.6, 0));
    return OneShot(2.4, notes, 4);
}

Stereo Click() {
    Note tick = Tone(0, 0.012, 0, 0.5f, Wave::Sine);
    tick.hz = 1500, tick.hzEnd = 900, tick.attack = 0.001, tick.decay = 0.02, tick.sustain = 0.2;
    tick.release = 0.02;
    Note body = tick;
    body.hz = 600, body.hzEnd = 400, body.volume = 0.3f, body.wave = Wave::Triangle;
    return OneShot(0.06, {tick, body, Hat(0, 0.1f, 0.005, 0)}, 5);
}

// Turbo: a filtered saw rising under a rush of air.
Stereo Turbo() {
    Note engine = Tone(0, 0.35, 40, 0.35f, Wave::Saw);
    engine.hzEnd = MidiHz(64), engine.cutoff = 400, engine.cutoffEnd = 4000, engine.resonance = 0.5;
    engine.attack = 0.01, engine.decay = 0.2, engine.sustain = 0.7, engine.release = 0.15;
    engine.detune = 12;
    Note air = Tone(0, 0.3, 0, 0.25f, Wave::Noise);
    air.cutoff = 1200, air.cutoffEnd = 7000, air.resonance = 0.6, air.highpass = 400;
    air.attack = 0.08, air.decay = 0.2, air.sustain = 0.5, air.release = 0.15;
    return OneShot(0.5, {engine, air}, 6);
}

// A save point: two chimes a fifth apart, calm, "you are safe here".
Stereo SavePoint() {
    return OneShot(0.8, {Chime(0, 79, 0.35f), Chime(0.12, 86, 0.3f), Blip(0, 0.08, 67, 0.12f)}, 7);
}

// A continue: the run comes back, an upward sweep into a major arpeggio.
Stereo Continue() {
    std::vector<Note> notes = Fanfare({60, 64, 67, 72}, 0.08, 0.3f);
    Note sweep = Tone(0, 0.3, 0, 0.15f, Wave::Triangle);
    sweep.hz = 200, sweep.hzEnd = 800, sweep.release = 0.1;
    notes.push_back(sweep);
    return OneShot(0.9, notes, 8);
}

// A heart: a soft two-note lift.
Stereo Heart() {
    Note low = Blip(0, 0.07, 76, 0.3f), high = Blip(0.08, 0.12, 83, 0.3f);
    low.wave = high.wave = Wave::Triangle;
    return OneShot(0.45, {low, high, Chime(0.08, 95, 0.1f)}, 9);
}

// An unlock: a latch giving way, then a fanfare.
Stereo Unlock() {
    std::vector<Note> notes = Fanfare({67, 72, 76, 79, 84}, 0.09, 0.28f);
    for (Note& n : notes)
        n.start += 0.08;
    Note latch = Hat(0, 0.4f, 0.01, 0);
    latch.highpass = 1500, latch.cutoff = 5000;
    notes.push_back(latch);
    notes.push_back(SnareBody(0.03, 0.25f));
    return OneShot(1.2, notes, 10);
}

// A purchase: coins counted out, then the till's bell.
Stereo Purchase() {
    std::vector<Note> notes;
    for (int i = 0; i < 3; ++i)
        notes.push_back(Blip(i * 0.05, 0.04, 83 + 2 * i, 0.25f));
    notes.push_back(Chime(0.16, 91, 0.35f));
    notes.push_back(Chime(0.16, 96, 0.2f));
    return OneShot(0.8, notes, 11);
}

// The advert's reward: a quick glittering run up two octaves.
Stereo AdvertReward() {
    std::vector<Note> notes = Fanfare({72, 76, 79, 84, 88, 91}, 0.06, 0.25f);
    for (int i = 0; i < 6; ++i)
        notes.push_back(Chime(0.36 + i * 0.05, 96 + (i % 3) * 4, 0.08f));
    return OneShot(1.1, notes, 12);
}

// One of the graduation's ten hearts: a short bright pop, meant to be heard in a row.
Stereo GraduationHeart() {
    Note pop = Blip(0, 0.05, 81, 0.3f);
    pop.hzEnd = MidiHz(88);
    return OneShot(0.3, {pop, Chime(0.02, 93, 0.12f)}, 13);
}

// A ninja's swoop: a band of air sweeping past with a low rush under it.
Stereo NinjaSwoop() {
    Note air = Tone(0, 0.22, 0, 0.45f, Wave::Noise);
    air.cutoff = 800, air.cutoffEnd = 5000, air.resonance = 0.75, air.highpass = 500;
    air.attack = 0.04, air.decay = 0.12, air.sustain = 0.4, air.release = 0.12;
    air.pan = 0;
    Note rush = Tone(0, 0.25, 0, 0.2f, Wave::Triangle);
    rush.hz = 300, rush.hzEnd = 120, rush.release = 0.1;
    return OneShot(0.45, {air, rush}, 14);
}

// A fall into a pit: a falling whistle and a dull thud far below.
Stereo PitFall() {
    Note whistle = Tone(0, 0.6, 0, 0.35f, Wave::Triangle);
    whistle.hz = 900, whistle.hzEnd = 140, whistle.vibrato = 0.3, whistle.release = 0.08;
    Note thud = Kick(0.62, 0.6f);
    thud.hz = 90, thud.hzEnd = 40;
    return OneShot(0.9, {whistle, thud}, 15);
}

// The level lock opening: two clicks of the shackle and a shimmer.
Stereo LevelLockOpen() {
    std::vector<Note> notes;
    for (double at : {0.0, 0.07}) {
        Note tick = Hat(at, 0.35f, 0.008, 0);
        tick.highpass = 2000, tick.cutoff = 8000;
        notes.push_back(tick);
        notes.push_back(Blip(at, 0.02, 91, 0.1f));
    }
    notes.push_back(Chime(0.14, 84, 0.3f));
    notes.push_back(Chime(0.2, 91, 0.2f));
    return OneShot(0.8, notes, 16);
}

} // namespace

std::vector<Clip> MakeEffects() {
    std::vector<Clip> clips;
    clips.push_back({"click", Click()});
    clips.push_back({"coin", Coin()});
    clips.push_back({"death", Death()});
    clips.push_back({"jump", Jump()});
    clips.push_back({"victory", Victory()});
    clips.push_back({"turbo", Turbo()});
    clips.push_back({"save_point", SavePoint()});
    clips.push_back({"continue", Continue()});
    clips.push_back({"heart", Heart()});
    clips.push_back({"unlock", Unlock()});
    clips.push_back({"purchase", Purchase()});
    clips.push_back({"advert_reward", AdvertReward()});
    clips.push_back({"graduation_heart", GraduationHeart()});
    clips.push_back({"ninja_swoop", NinjaSwoop()});
    clips.push_back({"pit_fall", PitFall()});
    clips.push_back({"level_lock_open", LevelLockOpen()});
    return clips;
}

} // namespace synth
