#pragma once
// A readable recipe for one sound clip: tempo, length, voices (a waveform with an envelope) and the
// notes each voice plays. Parsed from a small text format; see tools/sounds/*.score.
#include <string>
#include <vector>

namespace synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise, Pluck };

struct Envelope {
    double attack = 0.01, decay = 0.1, sustain = 0.7, release = 0.2;  // seconds, level 0..1
};

struct Note {
    std::vector<double> frequencies;  // empty: a rest
    double startBeat = 0, beats = 1;
    double velocity = 1;
};

struct Voice {
    std::string name;
    Wave wave = Wave::Sine;
    Envelope envelope;
    double gain = 0.3;
    double glide = 0;      // pitch slide in semitones over the note (effects)
    double vibrato = 0;    // depth in semitones, at 5 Hz
    std::vector<Note> notes;
};

struct Score {
    double tempo = 120;    // beats per minute
    double beats = 0;      // length in beats (0: up to the last note's end)
    bool loop = false;     // the tail wraps into the start so the clip loops without a seam
    double volume = 0.8;   // peak level of the finished clip
    double echoSeconds = 0, echoFeedback = 0;
    int sampleRate = 44100;
    std::vector<Voice> voices;
};

/// Parses a score; on failure fills error with "line N: message".
bool ParseScore(const std::string& text, Score& out, std::string& error);

/// Frequency of a note name like "A4", "C#3", "Eb5"; 0 when the name is not a note.
double NoteFrequency(const std::string& name);

}  // namespace synth
