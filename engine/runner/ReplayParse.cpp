/*
 * Turns the text of a replay into a ReplayScript, one line at a time. A line loses its '#' comment
 * and outer blanks, its first word picks the command, and the helpers split the rest into paths,
 * keys and numbers. Settings and the scene are kept apart from the steps because they apply before
 * the first frame, so both are refused once a step has been stored. The first bad line ends the
 * parse with an error and no script.
 */
#include "engine/runner/Replay.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>


namespace tr {
namespace {

std::string Trim(std::string s) {
    // std::isspace is undefined for negative values, so bytes of non-ASCII text must arrive as
    // unsigned char.
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

// The whole string must be one finite number: "1.5s" fails because parsing stops before the end,
// and "inf" or "nan" fail the last test. An empty string fails too.
bool ToFloat(const std::string& s, float& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> w;
    for (std::string x; in >> x;) w.push_back(x);
    return w;
}

// Splits "PATH n1 n2 ..." into the path (which may hold spaces) and `count` trailing numbers.
bool PathAndNumbers(const std::string& rest, int count, std::string& path, std::vector<float>& nums) {
    std::vector<std::string> w = Words(rest);
    // At least one path word must remain; this also keeps w.size() - count below from wrapping
    // around.
    if (static_cast<int>(w.size()) < count + 1) return false;
    nums.resize(count);
    for (int i = 0; i < count; ++i)
        if (!ToFloat(w[w.size() - count + i], nums[i])) return false;
    std::string p;
    // For "Menu/Play Button 10 -20 0.5" with count 3, words 2 to 4 are the numbers and words 0 and
    // 1 join to "Menu/Play Button". Runs of blanks inside a path come out as one space.
    for (std::size_t i = 0; i + count < w.size(); ++i) p += (p.empty() ? "" : " ") + w[i];
    path = p;
    return true;
}

// "KEY VALUE": the value is the last word and a whole number; the key may hold spaces.
bool KeyAndValue(const std::string& rest, std::string& key, int& value) {
    // "music volume 7" splits at the last blank into "music volume" and 7. Unlike PathAndNumbers,
    // this keeps blanks inside the key as written.
    std::size_t gap = rest.find_last_of(" \t");
    if (gap == std::string::npos) return false;
    std::string number = rest.substr(gap + 1);
    key = Trim(rest.substr(0, gap));
    auto [p, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // "7.5" fails because parsing stops at the dot, and a number too large for an int fails
    // through ec.
    return !key.empty() && !number.empty() && ec == std::errc() && p == number.data() + number.size();
}

}  // namespace

std::optional<ReplayScript> ParseReplay(const std::string& text, const std::string& file, std::string& error) {
    using K = ReplayStep::Kind;
    ReplayScript script{file, {}};
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines count too, so the number in a message matches the one in an
        // editor.
        ++lineNo;
        std::size_t hash = raw.find('#');
        // Trimming also drops the '\r' that a Windows line ending leaves behind.
        std::string line = Trim(hash == std::string::npos ? raw : raw.substr(0, hash));
        if (line.empty()) continue;
        std::size_t space = line.find_first_of(" \t");
        std::string cmd = line.substr(0, space);
        std::string rest = space == std::string::npos ? "" : Trim(line.substr(space));
        auto fail = [&](const std::string& m) {
            error = file + ":" + std::to_string(lineNo) + ": " + m;
            return std::nullopt;
        };
        ReplayStep s;
        s.line = lineNo;
        std::vector<float> n;
        if (cmd == "setting") {
            std::pair<std::string, int> entry;
            if (!KeyAndValue(rest, entry.first, entry.second)) return fail("'setting' needs KEY VALUE (a whole number)");
            // A scene line is not stored as a step, so settings may stand before or after it.
            if (!script.steps.empty())
                return fail("'setting' must come before every other step (only 'scene' may stand among them)");
            script.settings.push_back(entry);
            continue;
        }
        if (cmd == "scene") {
            if (rest.empty()) return fail("'scene' needs a prefab path");
            if (!script.steps.empty() || !script.scene.empty()) return fail("'scene' must come before every other step");
            script.scene = rest;
            continue;
        }
        if (cmd == "tap" || cmd == "expect-active" || cmd == "expect-inactive" || cmd == "expect-clickable" ||
            cmd == "expect-unclickable" || cmd == "screenshot" || cmd == "expect-log") {
            if (rest.empty()) return fail("'" + cmd + "' needs " + (cmd == "screenshot" ? "a file" : cmd == "expect-log" ? "a text" : "an object path"));
            s.kind = cmd == "tap" ? K::Tap : cmd == "expect-active" ? K::ExpectActive : cmd == "expect-inactive" ? K::ExpectInactive
                   : cmd == "expect-clickable" ? K::ExpectClickable : cmd == "expect-unclickable" ? K::ExpectUnclickable
                   : cmd == "screenshot" ? K::Screenshot : K::ExpectLog;
            s.text = rest;
        } else if (cmd == "tap-at") {
            // The "_" stands in for the path that PathAndNumbers insists on. "tap-at 1 2 3" yields
            // the path "_ 1", so the comparison rejects surplus words.
            if (!PathAndNumbers("_ " + rest, 2, s.text, n) || s.text != "_") return fail("'tap-at' needs X Y");
            s.kind = K::TapAt;
            s.point = {n[0], n[1]};
            s.text.clear();
        } else if (cmd == "drag") {
            // n[2] is read only after PathAndNumbers has succeeded, when n holds exactly three
            // numbers.
            if (!PathAndNumbers(rest, 3, s.text, n) || n[2] <= 0) return fail("'drag' needs PATH DX DY SECONDS (seconds > 0)");
            s.kind = K::Drag;
            s.delta = {n[0], n[1]};
            s.seconds = n[2];
        } else if (cmd == "drag-at") {
            if (!PathAndNumbers("_ " + rest, 5, s.text, n) || s.text != "_" || n[4] <= 0)
                return fail("'drag-at' needs X Y DX DY SECONDS (seconds > 0)");
            s.kind = K::DragAt;
            s.point = {n[0], n[1]};
            s.delta = {n[2], n[3]};
            s.seconds = n[4];
            s.text.clear();
        } else if (cmd == "wait") {
            // The whole rest must be the number, so a missing value or a second word fails here as
            // well.
            if (!ToFloat(rest, s.seconds) || s.seconds < 0) return fail("'wait' needs seconds (a number >= 0)");
            s.kind = K::Wait;
        } else if (cmd == "wait-frames") {
            auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), s.frames);
            if (ec != std::errc() || p != rest.data() + rest.size() || s.frames < 0) return fail("'wait-frames' needs a whole number >= 0");
            s.kind = K::WaitFrames;
        } else if (cmd == "expect-setting") {
            // The expected value travels in frames, the step's only int field for data.
            if (!KeyAndValue(rest, s.text, s.frames)) return fail("'expect-setting' needs KEY VALUE (a whole number)");
            s.kind = K::ExpectSetting;
        } else if (cmd == "wait-until") {
            std::string pathAndState;
            const char* usage = "'wait-until' needs PATH active|inactive|clickable SECONDS (seconds > 0)";
            if (!PathAndNumbers(rest, 1, pathAndState, n) || n[0] <= 0) return fail(usage);
            // PathAndNumbers has already joined the words with single spaces, so a tab cannot
            // separate path and state here. In "Menu/Play clickable 5" the last space sets off
            // "clickable"; "Menu 5" has none and gets the usage message.
            std::size_t gap = pathAndState.find_last_of(' ');
            if (gap == std::string::npos) return fail(usage);
            std::string state = pathAndState.substr(gap + 1);
            using U = ReplayStep::Until;
            if (state == "active") s.until = U::Active;
            else if (state == "inactive") s.until = U::Inactive;
            else if (state == "clickable") s.until = U::Clickable;
            else return fail("'wait-until' waits for active, inactive or clickable, not '" + state + "'");
            s.kind = K::WaitUntil;
            s.text = pathAndState.substr(0, gap);
            s.seconds = n[0];
        } else if (cmd == "back") {
            if (!rest.empty()) return fail("'back' takes nothing");
            s.kind = K::Back;
        } else {
            return fail("unknown step '" + cmd + "'");
        }
        script.steps.push_back(s);
    }
    return script;
}

// A plain, case-sensitive substring test over all expect-log steps, whether or not the player has
// reached them.
bool ReplayScript::Expects(const std::string& logLine) const {
    for (const ReplayStep& step : steps)
        if (step.kind == ReplayStep::Kind::ExpectLog && logLine.find(step.text) != std::string::npos) return true;
    return false;
}

}  // namespace tr
