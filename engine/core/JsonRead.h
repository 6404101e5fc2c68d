#pragma once
// Reads a JSON document from text without ever throwing: malformed text, a number no double can
// hold and nesting deeper than a limit each end in one error text that names the file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tr {

struct JsonReadOptions {
    /// Allows // and /* */ comments.
    bool comments = true;
    /// Arrays and objects may nest this many levels (the top-level value is the first).
    int maxDepth = 64;
    /// When set, a value that nests too deep inside a top-level object is left out, its key added
    /// here, instead of refusing the whole document.
    std::vector<std::string>* droppedKeys = nullptr;
};

/// The document in the text, or nothing with `error` set to one line beginning with `file`
/// ("file:line:column: malformed JSON: ..." where the place is known).
std::optional<nlohmann::json> ReadJson(std::string_view text, const std::string& file, std::string& error,
                                       const JsonReadOptions& options = {});

/// Line and column (1-based) of a byte offset in a text.
std::pair<int, int> LineColumnAt(std::string_view text, std::size_t offset);

}  // namespace tr
