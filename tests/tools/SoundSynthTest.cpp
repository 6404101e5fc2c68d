/*
 * Checks the path from score text to samples: ParseScore turns the text into voices of timed
 * notes, or fails with a message that names the line, and Render turns a parsed score into floats
 * at 44100 a second. The first two tests stop at the parsed score; the last two render one and
 * look at its edges, where a loop has to join up and a single sound has to be silent.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tools/soundsynth/Score.h"
#include "tools/soundsynth/Synth.h"

using namespace synth;

TEST(SoundScore, NotesNamesAndErrors) {
    EXPECT_NEAR(NoteFrequency("A4"), 440.0, 1e-9);
    EXPECT_NEAR(NoteFrequency("C#4"), NoteFrequency("Db4"), 1e-9);
    EXPECT_NEAR(NoteFrequency("A3"), 220.0, 1e-9);
    // Zero is the answer for a name that is no note.
    EXPECT_EQ(NoteFrequency("H2"), 0);
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"voice a sine\nb: A4/1\n", "line 2: notes for an undeclared voice 'b'"},
        {"voice a kazoo\n", "line 1: unknown wave 'kazoo'"},
        {"voice a sine\na: A4\n", "line 2: a note is NAME/BEATS"},
        {"voice a sine\na: Q4/1\n", "line 2: 'Q4' is not a note"},
        {"tempo -3\nvoice a sine\n", "line 1: unknown or bad line"},
        {"# only a comment\n", "a score needs at least one voice"},
    };
    for (const Case& c : cases) {
        Score s;
        std::string error;
        EXPECT_FALSE(ParseScore(c.text, s, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(SoundScore, ChordsRestsAndSharpsAreNotComments) {
    Score s;
    std::string error;
    ASSERT_TRUE(ParseScore("tempo 60 # one beat a second\nvoice a pluck gain=0.5\na: C#4+E4/2 | r/1 G#3/1!0.5\n", s, error))
        << error;
    ASSERT_EQ(s.voices[0].notes.size(), 3u);
    EXPECT_EQ(s.voices[0].notes[0].frequencies.size(), 2u);
    EXPECT_TRUE(s.voices[0].notes[1].frequencies.empty());
    EXPECT_DOUBLE_EQ(s.voices[0].notes[2].startBeat, 3);
    EXPECT_DOUBLE_EQ(s.voices[0].notes[2].velocity, 0.5);
}

TEST(SoundSynth, LoopWrapsItsTailSoTheSeamIsSmooth) {
    Score s;
    std::string error;
    // A long release rings past the end; looping must fold it into the start.
    ASSERT_TRUE(ParseScore("tempo 60\nbeats 2\nloop\nvolume 0.5\nvoice a sine release=1\na: r/1.5 A4/0.5\n", s, error));
    std::vector<float> out = Render(s);
    // Two beats at tempo 60 are 2 seconds, or 88200 samples: the tail adds no length. A4 ends at
    // beat 2 and its release of 1 second is laid over the opening rest, which is why sample 1000
    // is not silent.
    ASSERT_EQ(out.size(), 2u * 44100u);
    float peak = 0, maxStep = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        peak = std::max(peak, std::fabs(out[i]));
        maxStep = std::max(maxStep, std::fabs(out[(i + 1) % out.size()] - out[i]));
    }
    EXPECT_NEAR(peak, 0.5f, 1e-4);
    EXPECT_GT(std::fabs(out[1000]), 0.0f);           // the tail sounds at the start
    EXPECT_LT(std::fabs(out.back() - out.front()), maxStep + 1e-6f);  // no jump at the seam
}

TEST(SoundSynth, OneShotStartsAndEndsSilent) {
    Score s;
    std::string error;
    // With attack=0 the score asks for no fade-in and a square wave starts at full level, yet the
    // first sample still has to be zero.
    ASSERT_TRUE(ParseScore("volume 0.3\nvoice a square attack=0\na: A4/0.5\n", s, error));
    std::vector<float> out = Render(s);
    EXPECT_FLOAT_EQ(out.front(), 0.0f);
    EXPECT_NEAR(out.back(), 0.0f, 1e-3f);
}
