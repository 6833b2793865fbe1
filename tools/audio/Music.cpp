#include "tools/audio/Music.h"

#include "tools/audio/Drums.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace synth {
namespace {

// How one part of the band sounds; a note of it is made by Play.
struct Instrument {
    Wave wave = Wave::Square;
    float volume = 0.2f;
    float pan = 0;
    double duty = 0.5;
    double attack = 0.005, decay = 0.1, sustain = 0.6, release = 0.1;
    double cutoff = 0, cutoffEnd = 0, resonance = 0;
    double detune = 0, vibrato = 0;
    double gate = 0.85; // the share of its written length a note is held
};

Note Play(const Instrument& in, double start, double length, int midi, float accent = 1) {
    Note n;
    n.start = start, n.length = std::max(0.02, length * in.gate), n.hz = MidiHz(midi);
    n.volume = in.volume * accent, n.wave = in.wave, n.pan = in.pan, n.duty = in.duty;
    n.attack = in.attack, n.decay = in.decay, n.sustain = in.sustain, n.release = in.release;
    n.cutoff = in.cutoff, n.cutoffEnd = in.cutoffEnd, n.resonance = in.resonance;
    n.detune = in.detune, n.vibrato = in.vibrato;
    return n;
}

enum class Kit { Pop, Hand, Soft, Electro };

// A road's (or the menu's) own music: key, mode, tempo, metre, harmony, band and beat.
struct Style {
    std::string name;
    int tonic;               // the key's root, in the bass octave
    std::array<int, 7> mode; // semitones of the seven degrees above the root
    double bpm;
    int stepsPerBar;                          // sixteenths: 16 for four beats, 12 for three
    std::array<int, 4> verse, chorus, bridge; // chords as scale degrees, a bar each
    Instrument lead, counter, bass, pad, arp;
    std::string bassLine;         // per step: r root, 5 fifth, 8 octave, . rest
    std::string kick, snare, hat; // per step: x hit, o soft, . rest
    Kit kit;
    int arpEvery; // steps between arpeggio notes
    float room;
    double roomSize;
    double delaySteps;
    float delayMix;
    std::uint32_t seed;
};

constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kDorian = {0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, 7> kPhrygianDominant = {0, 1, 4, 5, 7, 8, 10};
constexpr std::array<int, 7> kLydian = {0, 2, 4, 6, 7, 9, 11};

// One written note of a melody: where in its bar pair it starts and how long, in steps, and
// its pitch as scale degrees above the chord's root.
struct MotifNote {
    int step, length, degree;
};

class Composer {
public:
    Composer(const Style& s, Stereo& mix, Stereo& leadBus)
        : s_(s), mix_(mix), lead_(leadBus), noise_(s.seed), random_(s.seed * 7919u + 1) {}

    double Step() const { return 60.0 / s_.bpm / 4; }
    double Bar() const { return Step() * s_.stepsPerBar; }

    int Midi(int degree, int octaveShift = 0) const {
        const int octave = int(std::floor(degree / 7.0));
        const int inOctave = degree - 7 * octave;
        return s_.tonic + 12 * (octave + octaveShift) + s_.mode[std::size_t(inOctave)];
    }

    // A two-bar phrase: its rhythm and the shape of its line, seeded, so each section has
    // its own tune and a repeat of it is recognisable.
    std::vector<MotifNote> Motif(int density) {
        std::vector<MotifNote> motif;
        const int steps = 2 * s_.stepsPerBar;
        int degree = 2 * random_.Below(2); // starts on the root or the third
        for (int at = 0; at < steps;) {
            const bool downbeat = at % s_.stepsPerBar == 0;
            if (!downbeat && random_.Below(10) >= density) {
                at += 2;
                continue;
            }
            int length = 2 * (1 + random_.Below(at % 4 == 0 ? 3 : 2));
            length = std::min(length, steps - at);
            motif.push_back({at, length, degree});
            at += length;
            degree += random_.Below(5) - 2;
            degree = std::clamp(degree, -1, 9);
        }
        // The phrase ends held, on a note of the chord.
        motif.back().length = std::max(motif.back().length, 4);
        motif.back().degree = 2 * (motif.back().degree / 2);
        return motif;
    }

    // A melody of `bars` bars from a motif, its pitches following the chords, the last bars
    // closing on the root.
    void Melody(const Instrument& in, const std::vector<MotifNote>& motif,
                const std::array<int, 4>& chords, int fromBar, int bars, int octave, bool toBus) {
        for (int pair = 0; pair < bars / 2; ++pair) {
            const bool closing = pair == bars / 2 - 1;
            for (const MotifNote& m : motif) {
                const int bar = fromBar + 2 * pair + m.step / s_.stepsPerBar;
                const int chord = chords[std::size_t((bar - fromBar) % 4)];
                int degree = chord + m.degree;
                if (closing && &m == &motif.back())
                    degree = 7 * int(std::floor(degree / 7.0) + 0.5);
                const double at = (fromBar + 2 * pair) * Bar() + m.step * Step();
                const float accent = m.step % 4 == 0 ? 1.0f : 0.8f;
                Add(Play(in, at, m.length * Step(), Midi(degree, octave), accent), toBus);
            }
        }
    }

    void Chords(const Instrument& in, const std::array<int, 4>& chords, int fromBar, int bars,
                float level = 1) {
        for (int b = 0; b < bars; ++b) {
            const int root = chords[std::size_t(b % 4)];
            for (int tone : {0, 2, 4})
                Add(Play(in, (fromBar + b) * Bar(), Bar(), Midi(root + tone, 1), level));
        }
    }

    void Bass(const std::array<int, 4>& chords, int fromBar, int bars, bool halfTime = false) {
        for (int b = 0; b < bars; ++b) {
            const int root = chords[std::size_t(b % 4)];
            for (int step = 0; step < s_.stepsPerBar; ++step) {
                const char c = s_.bassLine[std::size_t(step)];
                if (c == '.' || (halfTime && step % 8 != 0)) continue;
                int next = step + 1;
                while (next < s_.stepsPerBar && s_.bassLine[std::size_t(next)] == '.' &&
                       (!halfTime || next % 8 != 0))
                    ++next;
                const int degree = root + (c == '5' ? 4 : c == '8' ? 7 : 0);
                Add(Play(s_.bass, (fromBar + b) * Bar() + step * Step(), (next - step) * Step(),
                         Midi(degree)));
            }
        }
    }

    void Arpeggio(const std::array<int, 4>& chords, int fromBar, int bars, float level = 1) {
        const int pattern[] = {0, 2, 4, 7, 4, 2};
        int i = 0;
        for (int b = 0; b < bars; ++b) {
            const int root = chords[std::size_t(b % 4)];
            for (int step = 0; step < s_.stepsPerBar; step += s_.arpEvery, ++i)
                Add(Play(s_.arp, (fromBar + b) * Bar() + step * Step(), s_.arpEvery * Step(),
                         Midi(root + pattern[i % 6], 2), level),
                    true);
        }
    }

    // The beat; `fill` rolls the snare through the last bar's second half into the next section.
    void Drums(int fromBar, int bars, bool sparse = false, bool fill = false,
               bool hatsOnly = false) {
        for (int b = 0; b < bars; ++b) {
            const double t0 = (fromBar + b) * Bar();
            const bool fillBar = fill && b == bars - 1;
            for (int step = 0; step < s_.stepsPerBar; ++step) {
                const double at = t0 + step * Step();
                const char k = s_.kick[std::size_t(step)], sn = s_.snare[std::size_t(step)],
                           h = s_.hat[std::size_t(step)];
                if (!hatsOnly && k != '.' && (!sparse || step == 0))
                    KickAt(at, k == 'x' ? 1 : 0.6f);
                const bool roll = fillBar && step >= s_.stepsPerBar / 2 && step % 2 == 0;
                if (!hatsOnly && (roll || (sn != '.' && (!sparse || sn == 'x'))))
                    SnareAt(at, roll ? 0.5f + 0.5f * float(step) / float(s_.stepsPerBar)
                                     : (sn == 'x' ? 1 : 0.5f));
                if (h != '.' && (!sparse || step % 4 == 0)) HatAt(at, h == 'x' ? 1 : 0.55f);
            }
        }
    }

private:
    void Add(const Note& n, bool toBus = false) { Render(toBus ? lead_ : mix_, n, true, noise_); }

    void KickAt(double at, float level) {
        Note k = Kick(at, 0.8f * level);
        if (s_.kit == Kit::Hand) k.hz = 120, k.hzEnd = 70, k.decay = 0.2; // the doum
        if (s_.kit == Kit::Soft) k.volume *= 0.6f, k.decay = 0.2;
        if (s_.kit == Kit::Electro) k.hz = 170, k.hzEnd = 40, k.decay = 0.18;
        Add(k);
    }
    void SnareAt(double at, float level) {
        switch (s_.kit) {
        case Kit::Hand: { // the tek: a dry wooden knock
            Note tek =
                Play(Instrument{Wave::Triangle, 0.2f * level, 0.2f, 0.5, 0.001, 0.04, 0, 0.02}, at,
                     0.02, s_.tonic + 46);
            Add(tek);
            Add(Hat(at, 0.08f * level, 0.03f, 0.2f));
            return;
        }
        case Kit::Soft:
            Add(SnareNoise(at, 0.12f * level, -0.1f));
            return;
        case Kit::Electro: // a clap: three quick bursts
            for (int i = 0; i < 3; ++i) {
                Note clap = SnareNoise(at + i * 0.011, 0.22f * level, 0.05f);
                clap.cutoff = 4000, clap.highpass = 900, clap.decay = i == 2 ? 0.15 : 0.01;
                Add(clap);
            }
            return;
        case Kit::Pop:
            Add(SnareNoise(at, 0.3f * level));
            Add(SnareBody(at, 0.25f * level));
            return;
        }
    }
    void HatAt(double at, float level) {
        Note h = Hat(at, 0.09f * level, 0.02, 0.3f);
        if (s_.kit == Kit::Soft) h.attack = 0.02, h.decay = 0.05, h.length = 0.05, h.volume *= 0.7f;
        if (s_.kit == Kit::Hand) h.pan = -0.3f;
        Add(h);
    }

    const Style& s_;
    Stereo& mix_;
    Stereo& lead_;
    Noise noise_;
    Noise random_;
};

// Intro, verse, chorus, verse again with a second voice, a bridge, the chorus with a roll, and
// an outro that is the intro's texture, so the end leads back into the start.
Stereo Compose(const Style& s) {
    const double bar = 60.0 / s.bpm / 4 * s.stepsPerBar;
    int section = 4;
    while (8 + 5 * section < int(std::ceil(92 / bar)))
        section += 2;
    const int bars = 8 + 5 * section;
    Stereo mix(bars * bar), leadBus(bars * bar);
    Composer c(s, mix, leadBus);
    const auto verseTune = c.Motif(6), chorusTune = c.Motif(8), bridgeTune = c.Motif(4);

    int at = 0;
    // Intro: the pad and the arpeggio, the bass and the hats coming in.
    c.Chords(s.pad, s.verse, at, 4);
    c.Arpeggio(s.verse, at, 4, 0.7f);
    c.Bass(s.verse, at + 2, 2, true);
    c.Drums(at + 2, 2, false, false, true);
    at += 4;
    // Verse.
    c.Chords(s.pad, s.verse, at, section, 0.8f);
    c.Bass(s.verse, at, section);
    c.Drums(at, section);
    c.Melody(s.lead, verseTune, s.verse, at, section, 1, true);
    at += section;
    // Chorus: its own tune, higher, over the arpeggio.
    c.Chords(s.pad, s.chorus, at, section);
    c.Bass(s.chorus, at, section);
    c.Drums(at, section);
    c.Arpeggio(s.chorus, at, section, 0.6f);
    c.Melody(s.lead, chorusTune, s.chorus, at, section, 1, true);
    c.Melody(s.counter, chorusTune, s.chorus, at, section, 0, false);
    at += section;
    // The verse again, with the second voice answering a sixth below.
    c.Chords(s.pad, s.verse, at, section, 0.8f);
    c.Bass(s.verse, at, section);
    c.Drums(at, section);
    c.Melody(s.lead, verseTune, s.verse, at, section, 1, true);
    c.Melody(s.counter, bridgeTune, s.verse, at, section, 1, false);
    at += section;
    // Bridge: new chords, half time, the quiet tune.
    c.Chords(s.pad, s.bridge, at, section);
    c.Bass(s.bridge, at, section, true);
    c.Drums(at, section, true);
    c.Arpeggio(s.bridge, at, section, 0.8f);
    c.Melody(s.counter, bridgeTune, s.bridge, at, section, 1, true);
    at += section;
    // The chorus once more, rolling into the outro.
    c.Chords(s.pad, s.chorus, at, section);
    c.Bass(s.chorus, at, section);
    c.Drums(at, section, false, true);
    c.Arpeggio(s.chorus, at, section, 0.6f);
    c.Melody(s.lead, chorusTune, s.chorus, at, section, 1, true);
    at += section;
    // Outro: the intro's texture, thinning, so the loop's start follows.
    c.Chords(s.pad, s.verse, at, 4);
    c.Arpeggio(s.verse, at, 4, 0.7f);
    c.Bass(s.verse, at, 2, true);
    c.Drums(at, 2, true);

    // The lead's echo, then the room over everything; both wrap round the loop.
    PingPong(leadBus, s.delaySteps * 60.0 / s.bpm / 4, 0.35f, s.delayMix, true);
    for (std::size_t i = 0; i < mix.samples.size(); ++i)
        mix.samples[i] += leadBus.samples[i];
    Room(mix, s.room, s.roomSize, true);
    LowPass(mix, 15000, 8, true);
    return mix;
}

Instrument Make(Wave wave, float volume, float pan) {
    Instrument in;
    in.wave = wave, in.volume = volume, in.pan = pan;
    return in;
}

// The menu: relaxed, F lydian, a struck-bar lead over a slow pad.
Style Menu() {
    Style s;
    s.name = "music_menu", s.tonic = 41, s.mode = kLydian, s.bpm = 92, s.stepsPerBar = 16;
    s.verse = {0, 1, 5, 4}, s.chorus = {3, 4, 0, 5}, s.bridge = {5, 1, 3, 4};
    s.lead = Make(Wave::Bell, 0.22f, 0.1f);
    s.lead.attack = 0.002, s.lead.decay = 0.5, s.lead.sustain = 0.3, s.lead.release = 0.6;
    s.counter = Make(Wave::Triangle, 0.1f, -0.35f);
    s.counter.attack = 0.03, s.counter.release = 0.2;
    s.bass = Make(Wave::Sine, 0.3f, 0);
    s.bass.attack = 0.01, s.bass.decay = 0.3, s.bass.sustain = 0.5, s.bass.release = 0.15;
    s.pad = Make(Wave::Saw, 0.05f, 0);
    s.pad.attack = 0.6, s.pad.decay = 0.5, s.pad.sustain = 0.8, s.pad.release = 0.8;
    s.pad.cutoff = 1100, s.pad.detune = 9, s.pad.gate = 0.95;
    s.arp = Make(Wave::Square, 0.05f, 0.45f);
    s.arp.duty = 0.25, s.arp.cutoff = 2500, s.arp.decay = 0.1, s.arp.sustain = 0.2;
    s.bassLine = "r.......5.....r.";
    s.kick = "x.......o.......", s.snare = "....x.......x...", s.hat = "..o...o...o...o.";
    s.kit = Kit::Soft, s.arpEvery = 2, s.room = 0.5f, s.roomSize = 0.7, s.delaySteps = 3;
    s.delayMix = 0.3f, s.seed = 101;
    return s;
}

// Grass: G major at a jog, a bright square lead, bouncy bass, a straight pop beat.
Style Grass() {
    Style s;
    s.name = "music_grass", s.tonic = 43, s.mode = kMajor, s.bpm = 120, s.stepsPerBar = 16;
    s.verse = {0, 4, 5, 3}, s.chorus = {3, 0, 4, 5}, s.bridge = {5, 3, 1, 4};
    s.lead = Make(Wave::Square, 0.16f, 0.1f);
    s.lead.duty = 0.25, s.lead.cutoff = 4500, s.lead.decay = 0.06, s.lead.sustain = 0.55;
    s.lead.release = 0.06, s.lead.vibrato = 0.08;
    s.counter = Make(Wave::Triangle, 0.14f, -0.4f);
    s.bass = Make(Wave::Triangle, 0.34f, 0);
    s.bass.decay = 0.1, s.bass.sustain = 0.6, s.bass.release = 0.05, s.bass.gate = 0.7;
    s.pad = Make(Wave::Square, 0.035f, 0);
    s.pad.attack = 0.05, s.pad.sustain = 0.7, s.pad.cutoff = 1800, s.pad.detune = 7;
    s.arp = Make(Wave::Triangle, 0.08f, 0.4f);
    s.arp.decay = 0.08, s.arp.sustain = 0.3, s.arp.release = 0.05;
    s.bassLine = "r...8...r...8.5.";
    s.kick = "x.......x.o.....", s.snare = "....x.......x...", s.hat = "x.o.x.o.x.o.x.o.";
    s.kit = Kit::Pop, s.arpEvery = 2, s.room = 0.25f, s.roomSize = 0.4, s.delaySteps = 3;
    s.delayMix = 0.18f, s.seed = 11;
    return s;
}

// Desert: E with the bright second and the augmented step, a plucked string and a reed over a
// drone, hand drums.
Style Desert() {
    Style s;
    s.name = "music_desert", s.tonic = 40, s.mode = kPhrygianDominant, s.bpm = 100;
    s.stepsPerBar = 16;
    s.verse = {0, 1, 0, 6}, s.chorus = {3, 1, 0, 0}, s.bridge = {5, 6, 1, 0};
    s.lead = Make(Wave::Saw, 0.22f, 0.15f);
    s.lead.attack = 0.002, s.lead.decay = 0.25, s.lead.sustain = 0.15, s.lead.release = 0.12;
    s.lead.cutoff = 3500, s.lead.cutoffEnd = 700, s.lead.gate = 0.6;
    s.counter = Make(Wave::Square, 0.09f, -0.35f);
    s.counter.duty = 0.12, s.counter.cutoff = 2400, s.counter.vibrato = 0.25,
    s.counter.attack = 0.04;
    s.bass = Make(Wave::Saw, 0.22f, 0);
    s.bass.cutoff = 500, s.bass.attack = 0.02, s.bass.sustain = 0.7, s.bass.gate = 0.95;
    s.pad = Make(Wave::Saw, 0.04f, 0);
    s.pad.attack = 0.4, s.pad.sustain = 0.8, s.pad.release = 0.6, s.pad.cutoff = 700;
    s.pad.detune = 12, s.pad.gate = 0.95;
    s.arp = Make(Wave::Saw, 0.07f, 0.45f);
    s.arp.attack = 0.002, s.arp.decay = 0.12, s.arp.sustain = 0, s.arp.release = 0.08;
    s.arp.cutoff = 2500, s.arp.cutoffEnd = 500;
    s.bassLine = "r...............";
    s.kick = "x.....x...x.....", s.snare = "..x.o...x...o.x.", s.hat = "....o.......o...";
    s.kit = Kit::Hand, s.arpEvery = 2, s.room = 0.3f, s.roomSize = 0.6, s.delaySteps = 4;
    s.delayMix = 0.22f, s.seed = 12;
    return s;
}

// Iced: B minor in three, slow and airy; bells over a soft pad, a shaker.
Style Iced() {
    Style s;
    s.name = "music_iced", s.tonic = 35, s.mode = kMinor, s.bpm = 84, s.stepsPerBar = 12;
    s.verse = {0, 5, 2, 6}, s.chorus = {5, 2, 6, 4}, s.bridge = {3, 0, 3, 4};
    s.lead = Make(Wave::Bell, 0.24f, 0.15f);
    s.lead.attack = 0.002, s.lead.decay = 0.6, s.lead.sustain = 0.25, s.lead.release = 0.9;
    s.counter = Make(Wave::Sine, 0.1f, -0.4f);
    s.counter.attack = 0.08, s.counter.release = 0.4, s.counter.vibrato = 0.05;
    s.bass = Make(Wave::Sine, 0.3f, 0);
    s.bass.attack = 0.05, s.bass.decay = 0.6, s.bass.sustain = 0.5, s.bass.release = 0.5;
    s.pad = Make(Wave::Triangle, 0.07f, 0);
    s.pad.attack = 0.5, s.pad.decay = 0.5, s.pad.sustain = 0.8, s.pad.release = 0.8;
    s.pad.vibrato = 0.05, s.pad.gate = 0.95;
    s.arp = Make(Wave::Bell, 0.06f, 0.5f);
    s.arp.decay = 0.3, s.arp.sustain = 0.1, s.arp.release = 0.5;
    s.bassLine = "r...........";
    s.kick = "x...........", s.snare = "........o...", s.hat = "o.x.o.x.o.x.";
    s.kit = Kit::Soft, s.arpEvery = 2, s.room = 0.55f, s.roomSize = 0.8, s.delaySteps = 6;
    s.delayMix = 0.3f, s.seed = 13;
    return s;
}

// Asphalt: a night drive in F sharp dorian; synth brass, a syncopated square bass, four on the
// floor with a clap.
Style Asphalt() {
    Style s;
    s.name = "music_asphalt", s.tonic = 42, s.mode = kDorian, s.bpm = 128, s.stepsPerBar = 16;
    s.verse = {0, 0, 6, 3}, s.chorus = {2, 3, 0, 6}, s.bridge = {5, 3, 4, 4};
    s.lead = Make(Wave::Saw, 0.13f, 0.1f);
    s.lead.attack = 0.01, s.lead.decay = 0.1, s.lead.sustain = 0.6, s.lead.release = 0.08;
    s.lead.cutoff = 2600, s.lead.resonance = 0.3, s.lead.detune = 10, s.lead.vibrato = 0.1;
    s.counter = Make(Wave::Square, 0.08f, -0.4f);
    s.counter.duty = 0.5, s.counter.cutoff = 3000;
    s.bass = Make(Wave::Square, 0.28f, 0);
    s.bass.duty = 0.4, s.bass.decay = 0.08, s.bass.sustain = 0.5, s.bass.release = 0.04;
    s.bass.cutoff = 900, s.bass.cutoffEnd = 400, s.bass.resonance = 0.4, s.bass.gate = 0.8;
    s.pad = Make(Wave::Saw, 0.04f, 0);
    s.pad.attack = 0.2, s.pad.sustain = 0.7, s.pad.cutoff = 1500, s.pad.detune = 14;
    s.arp = Make(Wave::Saw, 0.06f, 0.45f);
    s.arp.attack = 0.002, s.arp.decay = 0.08, s.arp.sustain = 0, s.arp.release = 0.05;
    s.arp.cutoff = 3500, s.arp.cutoffEnd = 800;
    s.bassLine = "r..8..r.5.r..8r.";
    s.kick = "x...x...x...x...", s.snare = "....x.......x...", s.hat = "..x...x...x...x.";
    s.kit = Kit::Electro, s.arpEvery = 1, s.room = 0.2f, s.roomSize = 0.5, s.delaySteps = 3;
    s.delayMix = 0.2f, s.seed = 14;
    return s;
}

} // namespace

std::vector<Clip> MakeMusic() {
    std::vector<Clip> clips;
    for (const Style& style : {Menu(), Grass(), Desert(), Iced(), Asphalt()})
        clips.push_back({style.name, Compose(style)});
    return clips;
}

} // namespace synth
