#pragma once
// The one text form of a prefab: 2-space indent, a fixed key order for objects ("name" first,
// "children" last) and layouts (the order the reader applies them), "type" first in a component,
// and short values (number pairs, small layouts and components, objects without components or
// children) on one line.
// The comment lines at the top of a file are kept; a comment anywhere else is refused, since the
// formatted text could not keep it in its place.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace prefabfmt {

using OrderedJson = nlohmann::ordered_json;

struct Document {
    std::string header;  // the leading "//" lines, each ending in a newline
    OrderedJson root;
};

/// Splits off the leading comment lines and parses the rest; false with a message on failure.
bool ParseDocument(std::string_view text, Document& out, std::string& error);
/// The formatted text of a document: its header, then the JSON, ending in a newline.
std::string FormatDocument(const Document& doc);
/// ParseDocument, then FormatDocument.
bool FormatText(std::string_view text, std::string& out, std::string& error);

}  // namespace prefabfmt
