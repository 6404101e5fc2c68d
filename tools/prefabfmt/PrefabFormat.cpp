/*
 * Turns prefab text into its one canonical layout. ParseDocument splits the leading comment lines
 * from the JSON, and FormatDocument reorders the keys, prints the tree and puts the header back in
 * front. Both passes walk the tree with a Role that starts as Object at the root and is changed by
 * ChildRole at each object key, so the same key can be treated differently in different places.
 * Because the output depends on the parsed document alone, a caller can tell whether a file is in
 * form by comparing the result with its text.
 */
#include "tools/prefabfmt/PrefabFormat.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/assets/PrefabReader.h"

namespace prefabfmt {
namespace {

constexpr std::size_t kWidth = 120;  // columns a one-line value may reach
constexpr int kMaxInlineDepth = 3;   // {"m_OnClick": [{"handler": ...}]} may fit on a line, deeper never

// What a JSON object stands for, which decides its key order.
enum class Role { Object, Layout, Component, Other };

const std::vector<std::string_view> kObjectKeys = {"name", "prefab", "comment", "active", "layout", "components",
                                                   "children"};

// The layout order is taken from the reader's own key table, so a key added there is ordered here
// without a change. An empty result leaves an object's keys as written.
std::vector<std::string_view> KeyOrder(Role role) {
    switch (role) {
        case Role::Object: return kObjectKeys;
        case Role::Layout: return {std::begin(tr::kLayoutKeys), std::end(tr::kLayoutKeys)};
        case Role::Component: return {"type"};
        case Role::Other: break;
    }
    return {};
}

// Keys have a special meaning directly inside a tree object and nowhere else: a "layout" key
// inside a component's data gives Other, so its contents keep their order.
Role ChildRole(Role parent, const std::string& key) {
    if (parent != Role::Object) return Role::Other;
    if (key == "layout") return Role::Layout;
    if (key == "children") return Role::Object;  // of each element
    if (key == "components") return Role::Component;
    return Role::Other;
}

// The same value with its keys in the order of its role: the known keys first, the rest as written.
OrderedJson Reorder(const OrderedJson& j, Role role) {
    if (j.is_array()) {
        OrderedJson out = OrderedJson::array();
        // Elements inherit the array's role, which is how the role given for "children" or
        // "components" reaches the objects in the list.
        for (const auto& e : j) out.push_back(Reorder(e, role));
        return out;
    }
    if (!j.is_object()) return j;
    OrderedJson out = OrderedJson::object();
    std::vector<std::string_view> order = KeyOrder(role);
    for (std::string_view key : order)
        if (auto it = j.find(std::string(key)); it != j.end()) out[std::string(key)] = Reorder(*it, ChildRole(role, it.key()));
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::find(order.begin(), order.end(), it.key()) == order.end())
            out[it.key()] = Reorder(*it, ChildRole(role, it.key()));
    return out;
}

// Counts nested brackets: a number is 0, [1, 2] is 1 and {"a": [{"b": 1}]} is 3, the deepest value
// that may still be written inline.
int Depth(const OrderedJson& j) {
    if (!j.is_structured()) return 0;
    int deepest = 0;
    for (const auto& e : j) deepest = std::max(deepest, Depth(e));
    return 1 + deepest;
}

std::string Scalar(const OrderedJson& j) { return j.dump(-1, ' ', false); }

std::string OneLine(const OrderedJson& j) {
    if (!j.is_structured()) return Scalar(j);
    bool isObject = j.is_object();
    std::string s = isObject ? "{" : "[";
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!first) s += ", ";
        first = false;
        // Keys go through the JSON writer too, which adds the quotes and escapes special
        // characters.
        if (isObject) s += Scalar(OrderedJson(it.key())) + ": ";
        s += OneLine(*it);
    }
    return s + (isObject ? "}" : "]");
}

// Width on screen: UTF-8 continuation bytes take no column.
std::size_t Columns(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Appends to `out` recursively, trying the one-line form first and breaking a value over lines
// when that is not allowed or does not fit. The caller has already written the indent and key, so
// Value starts in the middle of a line and adds no newline after itself.
class Writer {
public:
    std::string out;

    // Writes a value whose line already holds `used` columns; `tail` is what follows it (",").
    void Value(const OrderedJson& j, Role role, int indent, std::size_t used, bool expandItems, std::size_t tail) {
        // Empty containers and scalars, null included, have nothing to break, so they are written
        // even when they pass the width limit.
        if (j.empty() || !j.is_structured()) {
            out += OneLine(j);
            return;
        }
        // An object of the tree goes on one line only while it has no components or children.
        bool leaf = role != Role::Object || (!j.contains("components") && !j.contains("children"));
        if (leaf && !expandItems && Depth(j) <= kMaxInlineDepth) {
            std::string line = OneLine(j);
            // With a 4-column indent and the 10 columns of "layout": and its space, `used` is 14;
            // a value followed by a comma may then take 105 columns, since 14 + 105 + 1 = 120.
            if (used + Columns(line) + tail <= kWidth) {
                out += line;
                return;
            }
        }
        bool isObject = j.is_object();
        out += isObject ? "{\n" : "[\n";
        std::string pad(static_cast<std::size_t>(indent + 2), ' ');
        std::size_t i = 0;
        for (auto it = j.begin(); it != j.end(); ++it, ++i) {
            bool last = i + 1 == j.size();
            out += pad;
            std::size_t used2 = pad.size();
            // Array elements keep the role of the array; object members get theirs from the key
            // below.
            Role role2 = role;
            bool expand2 = false;
            if (isObject) {
                std::string key = Scalar(OrderedJson(it.key())) + ": ";
                out += key;
                used2 += Columns(key);
                role2 = ChildRole(role, it.key());
                // An object's children and components always stand one per line.
                expand2 = role == Role::Object && (it.key() == "children" || it.key() == "components");
            }
            // expand2 opens the list itself but is not passed further down, so a small child or
            // component can still take one line.
            Value(*it, role2, indent + 2, used2, expand2, last ? 0 : 1);
            out += last ? "\n" : ",\n";
        }
        out += std::string(static_cast<std::size_t>(indent), ' ') + (isObject ? "}" : "]");
    }
};

std::string TrimRight(std::string_view s) {
    std::size_t end = s.find_last_not_of(" \t\r");
    return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

// `byte` is a zero-based offset, clamped to the text because a parse error may be reported at its
// very end.
std::size_t LineOf(std::string_view text, std::size_t byte) {
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + std::min(byte, text.size()), '\n'));
}

}  // namespace

bool ParseDocument(std::string_view text, Document& out, std::string& error) {
    // The header: comment and blank lines before the first line of JSON.
    std::size_t at = 0;
    std::vector<std::string> lines;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string line = TrimRight(text.substr(at, end - at));
        std::size_t first = line.find_first_not_of(" \t");
        // Breaking before `at` moves leaves it at the start of the first JSON line, so the body
        // keeps that line whole.
        if (first != std::string::npos && line.compare(first, 2, "//") != 0) break;
        lines.push_back(first == std::string::npos ? std::string() : line.substr(first));
        // If the last line has no newline, this steps one past the end of the text, which is why
        // `at` is clamped before the body is cut.
        at = end + 1;
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    // Blank lines around the header are dropped while those between comments stay. With no
    // comments the range is empty and so is the header.
    auto firstText = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); });
    out.header.clear();
    for (auto it = firstText; it != lines.end(); ++it) out.header += *it + "\n";

    std::string_view body = text.substr(std::min(at, text.size()));
    try {
        out.root = OrderedJson::parse(body, nullptr, true, /*ignore_comments=*/false);
    } catch (const OrderedJson::parse_error& e) {
        // The parser counts bytes from 1 within the body, so byte 1 maps to offset `at` and the
        // line number counts the header lines as well.
        std::size_t line = LineOf(text, at + (e.byte > 0 ? e.byte - 1 : 0));
        // Parsing again with comments allowed tells the two failures apart: if that succeeds,
        // comments were the sole obstacle.
        bool commented = OrderedJson::accept(body, /*ignore_comments=*/true);
        error = "line " + std::to_string(line) + ": " +
                (commented ? std::string("a comment inside the document would be lost; write it in the lines at the top "
                                         "or in the object's \"comment\" key")
                           : std::string("malformed JSON: ") + e.what());
        return false;
    }
    if (!out.root.is_object()) {
        error = "a prefab is one JSON object";
        return false;
    }
    return true;
}

std::string FormatDocument(const Document& doc) {
    Writer w;
    w.Value(Reorder(doc.root, Role::Object), Role::Object, 0, 0, false, 0);
    return doc.header + w.out + "\n";
}

bool FormatText(std::string_view text, std::string& out, std::string& error) {
    Document doc;
    if (!ParseDocument(text, doc, error)) return false;
    out = FormatDocument(doc);
    return true;
}

}  // namespace prefabfmt
