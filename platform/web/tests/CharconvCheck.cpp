// Checks the browser build's stand-ins for float from_chars and to_chars (compat/charconv) under
// node: the contract the game's parsers rely on, and shortest output that reads back the same.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace {

int failures = 0;

void Fail(const char* what, const char* text) {
    std::printf("charconv: %s: '%s'\n", what, text);
    ++failures;
}

struct ReadCase {
    const char* text;
    std::errc error;
    int used;      // characters taken (on success or out of range)
    double value;  // on success
};

// The same text read as double and as float: where it stops, the error, the value.
void CheckRead() {
    const double inf = std::numeric_limits<double>::infinity();
    const ReadCase cases[] = {
        {"1.5", std::errc{}, 3, 1.5},
        {"-0.25x", std::errc{}, 5, -0.25},
        {"42 ", std::errc{}, 2, 42},
        {".5", std::errc{}, 2, 0.5},
        {"1e3,", std::errc{}, 3, 1000},
        {"0x1p3", std::errc{}, 1, 0},  // no hexadecimal in the general form
        {"inf", std::errc{}, 3, inf},
        {" 1", std::errc::invalid_argument, 0, 0},
        {"+1", std::errc::invalid_argument, 0, 0},
        {"", std::errc::invalid_argument, 0, 0},
        {"-", std::errc::invalid_argument, 0, 0},
        {"e5", std::errc::invalid_argument, 0, 0},
        {"1e999", std::errc::result_out_of_range, 5, 0},
    };
    for (const ReadCase& c : cases) {
        const char* end = c.text + std::strlen(c.text);
        double d = -7;
        auto r = std::from_chars(c.text, end, d);
        if (r.ec != c.error) Fail("double: wrong error", c.text);
        if (r.ptr != c.text + c.used) Fail("double: stopped in the wrong place", c.text);
        if (c.error == std::errc{} && d != c.value) Fail("double: wrong value", c.text);
        if (c.error != std::errc{} && d != -7) Fail("double: value changed on an error", c.text);
        float f = -7;
        auto rf = std::from_chars(c.text, end, f);
        if (rf.ec != c.error || rf.ptr != r.ptr) Fail("float: not as double", c.text);
        if (c.error == std::errc{} && f != static_cast<float>(c.value)) Fail("float: wrong value", c.text);
    }
    double nan = 0;
    const char* nanText = "nan";
    if (std::from_chars(nanText, nanText + 3, nan).ec != std::errc{} || !std::isnan(nan)) Fail("double: no NaN", "nan");
    float big = 0;
    const char* tooBig = "3.5e38";
    if (std::from_chars(tooBig, tooBig + 6, big).ec != std::errc::result_out_of_range) Fail("float: no range error", tooBig);
}

// Shortest text that reads back as the same float.
void CheckWrite() {
    struct WriteCase {
        float value;
        const char* text;  // the expected spelling, or null where any round trip will do
    };
    const WriteCase cases[] = {
        {0.5f, "0.5"}, {0.1f, "0.1"}, {-2.25f, "-2.25"}, {90.f, "90"},
        {1.f / 3.f, nullptr}, {1e-7f, nullptr}, {123456.7f, nullptr}, {3.4028235e38f, nullptr},
    };
    for (const WriteCase& c : cases) {
        char buffer[32];
        auto r = std::to_chars(buffer, buffer + sizeof buffer, c.value);
        std::string_view text(buffer, static_cast<std::size_t>(r.ptr - buffer));
        std::string copy(text);
        if (r.ec != std::errc{}) Fail("to_chars failed", copy.c_str());
        if (c.text && text != c.text) Fail("to_chars: not the shortest", copy.c_str());
        float back = 0;
        if (std::from_chars(copy.data(), copy.data() + copy.size(), back).ec != std::errc{} || back != c.value)
            Fail("to_chars: does not read back", copy.c_str());
    }
    char tiny[2];
    if (std::to_chars(tiny, tiny + 2, 0.125f).ec != std::errc::value_too_large) Fail("to_chars: overran", "0.125");
}

}  // namespace

int main() {
    CheckRead();
    CheckWrite();
    std::printf("charconv stand-ins: %s\n", failures ? "FAILED" : "passed");
    return failures ? 1 : 0;
}
