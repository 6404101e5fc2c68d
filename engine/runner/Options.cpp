/*
 * Turns the command line into an Options value in one pass from left to right, then checks the one
 * rule that spans two options. The first fault ends the parse with a message in `error` and no
 * options; a repeated option that takes a value overwrites the earlier one.
 */
#include "engine/runner/Options.h"

#include <charconv>

namespace tr {
namespace {

// Accepts the text when the number uses up all of it and fits the type, so "12" passes while "",
// "12x", " 12" and "+12" fail. An unsigned type also refuses "-1".
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

// Written by hand apart from the parser, so an option added to or changed in ParseOptions has to
// be changed here too.
const char* UsageText() {
    return "usage: tenrooms [options]\n"
           "  --headless            no window and no sound; fixed 1/60 s steps without waiting\n"
           "  --frames N            stop after N frames\n"
           "  --screenshot FILE     write the last frame as a PNG\n"
           "  --replay FILE         play a replay script (taps, drags, waits, checks)\n"
           "  --monkey STEPS        play STEPS random taps and drags, report errors (after --replay, from where it ends)\n"
           "  --seed N              seed the random source\n"
           "  --data-dir DIR        keep settings and the event log in DIR\n"
           "  --fresh-data          empty the data folder first\n"
           "  --lang CODE           use this language instead of the system's (zh, en, de, ru, fr, ja, ko)\n"
           "  --console             show the on-screen log console\n"
           "  --check-assets        check every prefab, reference, handler, sprite and sound, then exit\n"
           "  --dump-schema [FILE]  write the prefab files' JSON Schema to FILE (or standard output), then exit\n"
           "  --assets DIR          serve assets from DIR (default: assets/ beside the program, else its installed data)\n"
           "  --scene PATH          open this prefab as the first scene\n"
           "  --dev                 show the testers' buttons\n"
           "  --inspect             with --dev: the designer's live editor beside the game (Alt+click selects)\n"
           "  --version             print the version, then exit\n";
}

// `error` is written on failure and otherwise left as it was. Asking for help does not end the
// parse: a bad option after --help still fails.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value of `a` and moves `i` past it, so the loop does not
        // read it as an option. Whatever follows is taken, even text that starts with dashes:
        // "--lang --dev" sets the language to "--dev".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--console") o.console = true;
        else if (a == "--check-assets") o.checkAssets = true;
        else if (a == "--fresh-data") o.freshData = true;
        else if (a == "--dump-schema") {
            o.dumpSchema = true;
            // The file name is optional, so the next argument is taken when it does not start with
            // "--". "--dump-schema out.json" sets schemaFile, while "--dump-schema --dev" leaves
            // it empty and --dev is read on the next turn.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.schemaFile = args[++i];
        }
        else if (a == "--dev") o.dev = true;
        else if (a == "--inspect") o.inspect = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--screenshot") { if (!value(o.screenshot)) return std::nullopt; }
        else if (a == "--replay") { if (!value(o.replay)) return std::nullopt; }
        else if (a == "--data-dir") { if (!value(o.dataDir)) return std::nullopt; }
        else if (a == "--lang") { if (!value(o.lang)) return std::nullopt; }
        else if (a == "--assets") { if (!value(o.assetRoot)) return std::nullopt; }
        else if (a == "--scene") { if (!value(o.scene)) return std::nullopt; }
        else if (a == "--frames" || a == "--monkey" || a == "--seed") {
            if (!value(v)) return std::nullopt;
            bool ok = false;
            if (a == "--seed") {
                // Parsed at the full width of the seed; the int used for the two counts would
                // refuse large seeds.
                unsigned long long s = 0;
                ok = ParseNumber(v, s);
                if (ok) o.seed = s;
            } else {
                int n = 0;
                // Negative counts are refused, so a frames value of -1 still means that --frames
                // was not given. Zero is accepted.
                ok = ParseNumber(v, n) && n >= 0;
                (a == "--frames" ? o.frames : o.monkeySteps) = n;
            }
            if (!ok) {
                // `a` still refers to the option here although `i` has moved on to its value, so
                // the message names both.
                error = a + " needs a whole number, not '" + v + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + a + "' (see --help)";
            return std::nullopt;
        }
    }
    // Checked after the loop so that the two options may come in either order.
    if (o.inspect && !o.dev) {
        error = "--inspect needs --dev";
        return std::nullopt;
    }
    return o;
}

}  // namespace tr
