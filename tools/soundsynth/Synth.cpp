/*
 * Renders a Score to mono samples. Render fixes the clip length, has RenderNote add each sounding
 * note into one shared buffer through Put, then applies echo, level and edge fade in that order.
 * The level is set after the echo because repeats can raise the peak. Noise starts from a fixed
 * seed for each note, so the same score gives the same samples.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace synth {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Linear attack, decay and sustain. With attack 0.01, decay 0.1 and sustain 0.7, t = 0.06 gives 1
// - 0.3 * 0.05 / 0.1 = 0.85. A zero attack or decay is skipped by its comparison, so it is not
// divided by.
double EnvelopeAt(const Envelope& e, double t, double held) {
    double level;
    if (t < e.attack) level = t / e.attack;
    else if (t < e.attack + e.decay) level = 1 - (1 - e.sustain) * (t - e.attack) / e.decay;
    else level = e.sustain;
    if (t > held) {
        // Release from wherever the envelope stood when the note let go.
        double atHold = EnvelopeAt(e, held, held + 1);
        double r = (t - held) / std::max(e.release, 1e-4);
        level = r >= 1 ? 0 : atHold * (1 - r);
    }
    return std::max(0.0, level);
}

struct Noise {
    std::uint32_t state = 0x1234567u;
    double Next() {
        // Relies on unsigned wrap-around; the upper 24 bits are then scaled to -1 up to just below
        // 1.
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1u << 24) * 2 - 1;
    }
};

double Oscillator(Wave w, double phase, Noise& noise) {
    switch (w) {
        case Wave::Sine: return std::sin(phase);
        // asin(sin) is a triangle between -pi/2 and pi/2, scaled here to -1..1.
        case Wave::Triangle: return std::asin(std::sin(phase)) * 2 / 3.141592653589793;
        // tanh rounds the edges of the square, and the division brings the peaks back to 1.
        case Wave::Square: return std::tanh(3 * std::sin(phase)) / std::tanh(3.0);
        case Wave::Saw: {
            double v = 0;
            for (int k = 1; k <= 8; ++k) v += std::sin(k * phase) / k;
            return v * 0.6;
        }
        case Wave::Noise: return noise.Next();
        case Wave::Pluck: return 0;  // rendered separately
    }
    return 0;
}

// Adds one sample into the buffer: looping clips wrap, others grow.
void Put(std::vector<float>& out, std::size_t i, double v, bool loop, std::size_t length) {
    // In a looping clip of 1000 samples, index 1005 adds to sample 5. This needs a length of at
    // least 1, which Render ensures.
    if (loop) i %= length;
    if (i >= out.size()) out.resize(i + 1, 0.0f);
    out[i] += static_cast<float>(v);
}

void RenderNote(const Score& s, const Voice& v, const Note& n, std::vector<float>& out, std::size_t length) {
    const double sr = s.sampleRate, beat = 60.0 / s.tempo;
    // At tempo 120 a 2-beat note is held for 1 second, and a release of 0.2 sounds after that,
    // running into the following notes.
    const double held = n.beats * beat, total = held + v.envelope.release;
    const std::size_t start = static_cast<std::size_t>(n.startBeat * beat * sr);
    const std::size_t count = static_cast<std::size_t>(total * sr);
    Noise noise;
    for (double f0 : n.frequencies) {
        if (v.wave == Wave::Pluck) {
            // A plucked string: a burst of noise circulating in a delay line that softens each pass.
            std::vector<double> line(std::max<std::size_t>(2, static_cast<std::size_t>(sr / f0)));
            for (auto& x : line) x = noise.Next();
            std::size_t at = 0;
            for (std::size_t i = 0; i < count; ++i) {
                // The line's length sets the pitch: 44100 / 440 gives 100 samples per pass.
                // Averaging neighbours takes off the high tones first. Glide and vibrato have no
                // effect on this wave.
                std::size_t next = (at + 1) % line.size();
                double y = line[at];
                line[at] = 0.996 * 0.5 * (line[at] + line[next]);
                at = next;
                double t = i / sr;
                Put(out, start + i, y * EnvelopeAt(v.envelope, t, held) * v.gain * n.velocity, s.loop, length);
            }
            continue;
        }
        double phase = 0;
        for (std::size_t i = 0; i < count; ++i) {
            double t = i / sr;
            double semis = v.glide * std::min(1.0, t / std::max(held, 1e-4)) + v.vibrato * std::sin(kTwoPi * 5 * t);
            // Adding up the phase keeps the wave continuous while the pitch moves. A glide of 12
            // is 6 semitones up at half the held time and an octave at its end, where it stays
            // during the release.
            phase += kTwoPi * f0 * std::pow(2.0, semis / 12) / sr;
            double y = Oscillator(v.wave, phase, noise) * EnvelopeAt(v.envelope, t, held);
            Put(out, start + i, y * v.gain * n.velocity, s.loop, length);
        }
    }
}

}  // namespace

std::vector<float> Render(const Score& s) {
    const double beat = 60.0 / s.tempo;
    double beats = s.beats;
    if (beats <= 0)
        for (auto& v : s.voices)
            for (auto& n : v.notes) beats = std::max(beats, n.startBeat + n.beats);
    const std::size_t length = std::max<std::size_t>(1, static_cast<std::size_t>(beats * beat * s.sampleRate));
    std::vector<float> out(length, 0.0f);
    for (auto& v : s.voices)
        for (auto& n : v.notes)
            if (!n.frequencies.empty()) RenderNote(s, v, n, out, length);

    if (s.echoSeconds > 0 && s.echoFeedback > 0) {
        // Repeats are made from a copy, so they do not echo one another. With feedback 0.5 the
        // gains run 0.5, 0.25 and so on to about 0.016; the seventh falls below 0.01 and ends the
        // loop.
        std::vector<float> dry = out;
        std::size_t d = static_cast<std::size_t>(s.echoSeconds * s.sampleRate);
        double g = s.echoFeedback;
        for (int k = 1; k <= 8 && g > 0.01; ++k, g *= s.echoFeedback)
            for (std::size_t i = 0; i < dry.size(); ++i) Put(out, i + k * d, dry[i] * g, s.loop, length);
    }
    float peak = 0;
    for (float x : out) peak = std::max(peak, std::fabs(x));
    // A silent clip is left alone, as it would otherwise divide by zero.
    if (peak > 0)
        for (float& x : out) x = x / peak * static_cast<float>(s.volume);
    // Looping clips skip the fade, which would leave a dip at the seam. The limit of a quarter of
    // the clip keeps the two ramps apart: 100 samples get 25 at each end.
    if (!s.loop) {
        // A short fade at both ends so a one-shot never starts or stops with a click.
        std::size_t fade = std::min<std::size_t>(out.size() / 4, static_cast<std::size_t>(0.004 * s.sampleRate));
        for (std::size_t i = 0; i < fade; ++i) {
            float g2 = float(i) / float(fade);
            out[i] *= g2;
            out[out.size() - 1 - i] *= g2;
        }
    }
    return out;
}

}  // namespace synth
