// Rich-text scanning, and the typing and scrambling tweens of a text label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

using namespace tr;

namespace {

using Strings = std::vector<std::string>;

TEST(RichText, RecognisesSupportedTagsWholeAndNothingElse) {
    struct Case {
        const char* text;
        std::size_t length;
    };
    // Lengths are in bytes and count only a tag that begins at the first character, so "a<b>"
    // gives 0. Hex colours may have 3, 4, 6 or 8 digits, hence 0 for seven, and colour names
    // ignore case. Opening colour and size tags need a valid value, while a closing tag with a
    // value is rejected.
    const Case cases[] = {
        {"<b>x", 3},           {"</b>", 4},         {"<i>", 3},              {"</i>", 4},
        {"<u>", 3},            {"<s>", 3},          {"<color=#ff0000>", 15}, {"<color=#F00>", 12},
        {"<color=#ff000080>", 17}, {"<color=red>", 11}, {"<color=\"red\">", 13}, {"</color>", 8},
        {"<size=40>", 9},      {"<size=1.5em>", 12}, {"<size=120%>", 11},     {"</size>", 7},
        {"<b", 0},             {"< b>", 0},         {"<bold>", 0},           {"<color>", 0},
        {"<color=#ff00>", 13}, {"<color=#ff0>", 12}, {"<color=#ff00000>", 0}, {"<color=#gg0000>", 0},
        {"<size=>", 0},        {"<size=big>", 0},   {"<b=1>", 0},            {"</foo>", 0},
        {"<<b>", 0},           {"a<b>", 0},         {"<3 you>", 0},          {"", 0},
        {"<color=foo>", 0},    {"<color=Grey>", 12}, {"<size=+4>", 9},        {"</b=1>", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(RichTagLength(c.text), c.length) << c.text;
}

TEST(RichText, CountsVisibleUtf16UnitsOutsideTags) {
    struct Case {
        const char* text;
        bool rich;
        std::size_t units;
    };
    // With rich text off the markup counts too, so the same string gives 11 instead of 4. In
    // "</b>x<b>y" the stray closing tag counts as 4 characters, but the unclosed "<b>" is still a
    // tag: 4 + 1 + 1 = 6. The literal after "\xff\xfe" is split because a hex escape would
    // otherwise swallow the following "a" as another digit.
    const Case cases[] = {
        {"hello", true, 5},
        {"a<b>bc</b>d", true, 4},
        {"a<b>bc</b>d", false, 11},
        {"你好<color=#ff0000>世界</color>", true, 4},
        {"a😀b", true, 4},  // beyond U+FFFF: a surrogate pair
        {"é", true, 1},
        {"1 < 2 > 0", true, 9},
        {"\xff\xfe" "a", true, 3},  // stray bytes count one each
        {"\xe4\xbd", true, 2},        // a cut-off sequence too
        {"</b>x<b>y", true, 6},    // a closing tag that closes nothing is text
        {"", true, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(VisibleUtf16Length(c.text, c.rich), c.units) << c.text;
    EXPECT_EQ(StripRichText("<b>Hi</b> <color=red>there</color>"), "Hi there");
}

TEST(RichText, SplitsIntoWholeTagsAndWholeCharacters) {
    const std::string text = "x<i>😀</i>";
    std::vector<TextPiece> pieces = SplitRichText(text);
    // Stops the test here on a wrong count, since the lines below index the pieces directly.
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(text.substr(pieces[0].begin, pieces[0].size), "x");
    EXPECT_TRUE(pieces[1].tag);
    EXPECT_EQ(text.substr(pieces[2].begin, pieces[2].size), "😀");
    // The emoji is a single piece, so it can never be cut in half, yet it weighs two UTF-16 units.
    EXPECT_EQ(pieces[2].units16, 2);
    EXPECT_TRUE(pieces[3].tag);
}

class TweenText : public ::testing::Test {
protected:
    // The manager has to be current before a test creates its tweens, because the tween functions
    // are not handed one. The members already exist when this body runs.
    TweenText() {
        TweenManager::SetCurrent(&tweens);
        label = scene.CreateObject("Label")->AddComponent<Text>();
    }
    // Clears the pointer while the manager is still alive, so nothing is left pointing at a
    // destroyed one between tests.
    ~TweenText() override { TweenManager::SetCurrent(nullptr); }
    // Every distinct string the label shows while stepping by dt until the tween is gone.
    Strings Shown(const Tween& t, float dt) {
        Strings seen{label->GetText()};
        // The step limit turns a tween that never ends into a failed comparison instead of a hang.
        for (int i = 0; i < 10000 && t.IsActive(); ++i) {
            tweens.Step(dt);
            // Only repeats in a row are dropped; a string that comes back later is listed again.
            if (label->GetText() != seen.back()) seen.push_back(label->GetText());
        }
        return seen;
    }

    // Members are destroyed in reverse order, so the tweens go before the scene that owns the
    // label they write to.
    Scene scene;
    TweenManager tweens;
    Text* label;
};

TEST_F(TweenText, TypingRevealsWholeCharactersAndWholeTagsOnly) {
    struct Case {
        const char* text;
        Strings shown;
    };
    // An opening tag appears together with the character after it. A closing tag waits for the
    // next visible character, as "</b>" does for "d", or comes with the last character when
    // nothing follows.
    const Case cases[] = {
        {"a<b>bc</b>d", {"", "a", "a<b>b", "a<b>bc", "a<b>bc</b>d"}},
        {"你好<color=#ff0000>世界</color>",
         {"", "你", "你好", "你好<color=#ff0000>世", "你好<color=#ff0000>世界</color>"}},
        {"<size=40>😀</size>!", {"", "<size=40>😀", "<size=40>😀</size>!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        label->SetText("old");
        // Each unit takes 0.1 seconds, so stepping by 0.01 is fine enough to catch each
        // intermediate string.
        Tween t = tween::TypeText(label, c.text, 0.1f);
        Strings expected{"old"};
        expected.insert(expected.end(), c.shown.begin(), c.shown.end());
        EXPECT_EQ(Shown(t, 0.01f), expected);
    }
}

TEST_F(TweenText, TypingLastsTheWholeUtf16LengthMarkupIncludedTimesTheTimePerUnit) {
    struct Case {
        const char* text;
        bool rich;
        float seconds;
    };
    // "a😀b" is 1 + 2 + 1 = 4 units and lasts 0.4 seconds. "<b>hi</b>" is 9 units, and since markup
    // counts towards the time, the rich text setting makes no difference.
    const Case cases[] = {
        {"hello", true, 0.5f}, {"a😀b", true, 0.4f}, {"<b>hi</b>", true, 0.9f}, {"<b>hi</b>", false, 0.9f},
        {"", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        label->m_RichText = c.rich;
        Tween t = tween::TypeText(label, c.text, 0.1f);
        EXPECT_NEAR(t.Duration(), c.seconds, 1e-6f);
        // Choosing another curve changes the pace within the tween, not its length.
        EXPECT_NEAR(t.SetEase(Ease::Linear).Duration(), c.seconds, 1e-6f);
        t.Complete();
        EXPECT_EQ(label->GetText(), c.text);
    }
}

TEST_F(TweenText, TypingWithRichTextOffTypesTagsAsCharacters) {
    label->m_RichText = false;
    // One linear step equals the time of one unit, so exactly one character is added per step. The
    // leading empty string is the text of a new label.
    Strings shown = Shown(tween::TypeText(label, "<b>x", 0.1f).SetEase(Ease::Linear), 0.1f);
    EXPECT_EQ(shown, (Strings{"", "<", "<b", "<b>", "<b>x"}));
}

// The string with every visible character outside tags replaced by '?'.
std::string Skeleton(const std::string& s) {
    std::string out;
    // One mark per piece, not per byte, so "ö" with its two bytes gives a single '?' and matches
    // whatever character stands in for it.
    for (const TextPiece& p : SplitRichText(s)) out += p.tag ? s.substr(p.begin, p.size) : std::string("?");
    return out;
}

TEST_F(TweenText, ScramblingKeepsTagsWholeAndInPlaceAndEndsOnTheNewText) {
    const std::string target = "<b>Hello</b> <color=#00ff00>wörld</color>";
    label->SetText("Goodbye");
    Tween t = tween::ScrambleText(label, target, 1);
    Strings shown = Shown(t, 0.02f);
    ASSERT_GT(shown.size(), 10u);
    EXPECT_EQ(shown.front(), "Goodbye");
    EXPECT_EQ(shown.back(), target);
    std::size_t settledBefore = 0;
    // Starts at 1 because entry 0 is the old text, which has a different skeleton.
    for (std::size_t i = 1; i < shown.size(); ++i) {
        const std::string& s = shown[i];
        SCOPED_TRACE(s);
        EXPECT_EQ(Skeleton(s), Skeleton(target));  // same tags, same places, same character count
        std::string plain = StripRichText(s), want = StripRichText(target);
        // Byte 5 of "Hello wörld" is the space. The index holds as long as the random characters
        // before it take one byte each.
        EXPECT_EQ(plain[5], ' ');                  // spaces stay spaces
        std::size_t settled = 0;
        while (settled < want.size() && plain.compare(0, settled + 1, want, 0, settled + 1) == 0) ++settled;
        EXPECT_GE(settled + 1, settledBefore);    // the settled front never shrinks (a random one may match)
        settledBefore = settled;
    }
}

TEST_F(TweenText, ScramblingRewindsToTheOldTextAndUsesOnlyTheGivenCharacters) {
    label->SetText("old");
    Tween t = tween::ScrambleText(label, "abcdefgh", 1, "<>xy").SetEase(Ease::Linear).SetAutoKill(false);
    // A quarter of a linear second settles 2 of the 8 characters, "ab". The angle brackets are
    // offered in the set but must not come up among the six random ones.
    tweens.Step(0.25f);
    std::string s = label->GetText();
    EXPECT_EQ(s.substr(0, 2), "ab");
    for (char ch : s.substr(2)) EXPECT_TRUE(ch == 'x' || ch == 'y') << s;
    // The label has been overwritten by now, so the tween must have kept the text it started from.
    t.Rewind();
    EXPECT_EQ(label->GetText(), "old");
    t.Complete();
    EXPECT_EQ(label->GetText(), "abcdefgh");
}

TEST_F(TweenText, DestroyingTheLabelStopsTheTextTweens) {
    // This would last 1.1 seconds and the other tween 1 second, while the test steps only 0.5 in
    // total. An inactive tween at the end was therefore stopped by the destruction, not by running
    // out.
    Tween typing = tween::TypeText(label, "hello there", 0.1f);
    Tween other = tween::ScrambleText(scene.CreateObject("Other")->AddComponent<Text>(), "xyz", 1);
    tweens.Step(0.25f);
    scene.Destroy(&label->Owner());
    // Nothing below reads through label, which goes away with its owner.
    scene.FlushDestroyed();
    tweens.Step(0.25f);
    EXPECT_FALSE(typing.IsActive());
    EXPECT_TRUE(other.IsActive());
}

}  // namespace
