/*
 * Parses JSON text and turns the parser's exceptions into an error text and an empty result. A
 * callback watches the nesting during the parse and cuts off what goes too deep; depending on the
 * options, such a cut refuses the document or only leaves the value out and reports its top-level
 * key.
 */
#include "engine/core/JsonRead.h"

#include <iterator>

namespace tr {

std::pair<int, int> LineColumnAt(std::string_view text, std::size_t offset) {
    int line = 1, col = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return {line, col};
}

std::optional<nlohmann::json> ReadJson(std::string_view text, const std::string& file, std::string& error,
                                       const JsonReadOptions& options) {
    using Event = nlohmann::json::parse_event_t;
    // The parser itself keeps its own stack; what nests too deep is cut off here so that nothing
    // that walks the document afterwards recurses without bound.
    bool tooDeep = false, topIsObject = false;
    std::string topKey;
    auto limit = [&](int depth, Event event, nlohmann::json& parsed) {
        // Depth 1 for a key means a member of the top-level object, so topKey names the member
        // being read however deep a later cut happens.
        if (event == Event::key && depth == 1 && parsed.is_string()) topKey = parsed.get<std::string>();
        if (event != Event::object_start && event != Event::array_start) return true;
        if (depth == 0) topIsObject = event == Event::object_start;
        // Depth counts from 0 at the top-level value, so a maxDepth of 64 lets depths 0 to 63
        // through.
        if (depth < options.maxDepth) return true;
        if (options.droppedKeys && topIsObject && depth >= 1) {
            // Cuts under one top-level key follow each other, so comparing with the last entry is
            // enough to list the key once.
            if (options.droppedKeys->empty() || options.droppedKeys->back() != topKey)
                options.droppedKeys->push_back(topKey);
        } else {
            tooDeep = true;
        }
        return false;
    };
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text.begin(), text.end(), limit, true, options.comments);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's byte position counts from 1 and LineColumnAt's offset from 0.
        auto [line, col] = LineColumnAt(text, e.byte > 0 ? e.byte - 1 : 0);
        error = file + ":" + std::to_string(line) + ":" + std::to_string(col) + ": malformed JSON: " + e.what();
        return std::nullopt;
    } catch (const nlohmann::json::exception& e) {
        // Reached by errors other than bad syntax, such as a number too large for a double; they
        // carry no byte position.
        error = file + ": malformed JSON: " + e.what();
        return std::nullopt;
    }
    // A cut does not stop the parse, which may still succeed, so the refusal has to be made here.
    if (tooDeep) {
        error = file + ": malformed JSON: arrays and objects nest deeper than " + std::to_string(options.maxDepth) +
                " levels";
        return std::nullopt;
    }
    // The parser leaves some cut-off values behind as "discarded"; they go with their keys.
    if (options.droppedKeys && doc.is_object())
        for (auto it = doc.begin(); it != doc.end();) it = it->is_discarded() ? doc.erase(it) : std::next(it);
    return doc;
}

}  // namespace tr
