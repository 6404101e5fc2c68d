/*
 * Reads the line-based score format into a Score. Each line is cut at its comment and handled by
 * its first word: a word ending in a colon adds notes to a voice, "voice" declares one, and the
 * rest set properties of the clip. A voice must be declared before its notes, and times stay in
 * beats here, so the tempo line may stand anywhere. Parsing stops at the first error, with the
 * lines before it already stored in the Score.
 */
#include "Score.h"

#include <cmath>
#include <map>
#include <sstream>

namespace synth {
namespace {

// Keeps empty parts, so "C4+" gives "C4" and "", and the empty name is then refused as a note.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(cur);
    return parts;
}

// The whole string must be used up, so "1x" is refused. `out` may have been written even then, so
// callers must check the result first.
bool ToDouble(const std::string& s, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

// "3/2" or "0.5" beats.
bool ParseBeats(const std::string& s, double& out) {
    auto slash = s.find('/');
    if (slash == std::string::npos) return ToDouble(s, out) && out > 0;
    double a, b;
    if (!ToDouble(s.substr(0, slash), a) || !ToDouble(s.substr(slash + 1), b) || b == 0) return false;
    out = a / b;
    // A length must be positive, so notes in a voice always move forward.
    return out > 0;
}

Wave ParseWave(const std::string& s, bool& ok) {
    static const std::map<std::string, Wave> waves = {{"sine", Wave::Sine}, {"triangle", Wave::Triangle},
                                                      {"square", Wave::Square}, {"saw", Wave::Saw},
                                                      {"noise", Wave::Noise}, {"pluck", Wave::Pluck}};
    auto it = waves.find(s);
    ok = it != waves.end();
    return ok ? it->second : Wave::Sine;
}

}  // namespace

// Works through the MIDI number, where A4 is 69 and 440 Hz. "Eb5" is 4 - 1 = 3 semitones, (5 + 1)
// * 12 + 3 = 75, about 622 Hz. An accidental may cross the octave: "Cb4" gives 59, the same as
// "B3".
double NoteFrequency(const std::string& name) {
    if (name.size() < 2) return 0;
    static const std::map<char, int> base = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    auto it = base.find(name[0]);
    if (it == base.end()) return 0;
    int semitone = it->second;
    std::size_t i = 1;
    if (name[i] == '#') { ++semitone; ++i; }
    else if (name[i] == 'b') { --semitone; ++i; }
    // An accidental without an octave, such as "A#", ends here.
    if (i >= name.size()) return 0;
    int octave = 0;
    try {
        std::size_t used = 0;
        octave = std::stoi(name.substr(i), &used);
        // Text after the octave makes the name invalid, as in "A4x".
        if (used != name.size() - i) return 0;
    } catch (...) {
        return 0;
    }
    int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Settings that do not occur keep the values `s` came with, and voices are appended to those
// present, so pass a freshly made Score.
bool ParseScore(const std::string& text, Score& s, std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    // Returns false so that a caller can set the message and leave in one statement.
    auto fail = [&](const std::string& m) {
        error = "line " + std::to_string(lineNo) + ": " + m;
        return false;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // '#' starts a comment at the start of a line or after a space ("C#4" is a note).
        std::size_t hash = raw.rfind('#', 0) == 0 ? 0 : raw.find(" #");
        std::string line = raw.substr(0, hash);
        std::istringstream words(line);
        std::string cmd;
        // Blank lines and lines holding just a comment end here, though they still count towards
        // the line number.
        if (!(words >> cmd)) continue;
        if (cmd.back() == ':') {
            // "name: notes..." — notes of a declared voice, appended after what it already has.
            std::string name = cmd.substr(0, cmd.size() - 1);
            // The pointer into s.voices stays valid because this branch adds no voice. If a name
            // was declared twice, the later voice gets the notes.
            Voice* v = nullptr;
            for (auto& voice : s.voices)
                if (voice.name == name) v = &voice;
            if (!v) return fail("notes for an undeclared voice '" + name + "'");
            // Continues where the voice's last note or rest ends, so a melody can be spread over
            // several lines.
            double at = v->notes.empty() ? 0 : v->notes.back().startBeat + v->notes.back().beats;
            for (std::string tok; words >> tok;) {
                // Bar lines are for the reader's eye and take no time.
                if (tok == "|") continue;
                auto slash = tok.find('/');
                if (slash == std::string::npos) return fail("a note is NAME/BEATS, e.g. A4/1 or C4+E4/2 or r/1");
                // Splitting at the first slash leaves fractions whole: "A4/3/2!0.5" gives pitch
                // "A4", length 3/2 = 1.5 beats and velocity 0.5.
                std::string pitch = tok.substr(0, slash), len = tok.substr(slash + 1);
                double velocity = 1;
                if (auto bang = len.find('!'); bang != std::string::npos) {
                    if (!ToDouble(len.substr(bang + 1), velocity)) return fail("bad velocity in '" + tok + "'");
                    len = len.substr(0, bang);
                }
                Note n;
                if (!ParseBeats(len, n.beats)) return fail("bad length in '" + tok + "'");
                n.startBeat = at;
                n.velocity = velocity;
                // A rest is stored as a note without frequencies, so it still moves the time on
                // and counts towards the clip's length.
                if (pitch != "r") {
                    // The notes of a chord share one Note, and with it their start, length and
                    // velocity.
                    for (auto& p : Split(pitch, '+')) {
                        double f = NoteFrequency(p);
                        if (f <= 0) return fail("'" + p + "' is not a note");
                        n.frequencies.push_back(f);
                    }
                }
                at += n.beats;
                v->notes.push_back(n);
            }
        } else if (cmd == "voice") {
            Voice v;
            std::string wave;
            if (!(words >> v.name >> wave)) return fail("voice NAME WAVE key=value...");
            bool ok = false;
            v.wave = ParseWave(wave, ok);
            if (!ok) return fail("unknown wave '" + wave + "'");
            for (std::string kv; words >> kv;) {
                auto eq = kv.find('=');
                double value = 0;
                if (eq == std::string::npos || !ToDouble(kv.substr(eq + 1), value)) return fail("bad setting '" + kv + "'");
                std::string key = kv.substr(0, eq);
                if (key == "attack") v.envelope.attack = value;
                else if (key == "decay") v.envelope.decay = value;
                else if (key == "sustain") v.envelope.sustain = value;
                else if (key == "release") v.envelope.release = value;
                else if (key == "gain") v.gain = value;
                else if (key == "glide") v.glide = value;
                else if (key == "vibrato") v.vibrato = value;
                else return fail("unknown setting '" + key + "'");
            }
            // Added after its settings have been read without error, so a bad line leaves no
            // half-read voice.
            s.voices.push_back(v);
        } else {
            std::string arg;
            words >> arg;
            // A known word with a bad value fails its condition and falls through to the last
            // branch, so "tempo 0" is reported as an unknown or bad line.
            double value = 0;
            if (cmd == "loop") s.loop = true;
            else if (cmd == "tempo" && ToDouble(arg, value) && value > 0) s.tempo = value;
            else if (cmd == "beats" && ToDouble(arg, value) && value > 0) s.beats = value;
            else if (cmd == "volume" && ToDouble(arg, value) && value > 0 && value <= 1) s.volume = value;
            else if (cmd == "echo") {
                std::string fb;
                words >> fb;
                double feedback = 0;
                // Feedback below 1 makes the repeats die away.
                if (!ToDouble(arg, value) || !ToDouble(fb, feedback) || value <= 0 || feedback < 0 || feedback >= 1)
                    return fail("echo SECONDS FEEDBACK (feedback below 1)");
                s.echoSeconds = value;
                s.echoFeedback = feedback;
            } else return fail("unknown or bad line '" + cmd + (arg.empty() ? "" : " " + arg) + "'");
        }
    }
    if (s.voices.empty()) return fail("a score needs at least one voice");
    return true;
}

}  // namespace synth
