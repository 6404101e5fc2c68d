#pragma once
// A text label: a UTF-8 string drawn in the element's colour, with optional rich-text tags
// (<b>, <i>, <u>, <s>, <color=...>, <size=...>; see RichText.h), laid out in its rectangle
// (see TextLayout.h). The layout and the run pictures are cached: an unchanged label only adds
// its quads each frame.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace tr {

class Text : public Graphic {
public:
    /// A label does not catch touches unless its prefab says so.
    Text();

    /// The string shown, UTF-8, tags included.
    std::string m_Text;
    /// Reads markup tags in the text when true; shows them as plain characters when false.
    bool m_RichText = true;
    /// Pixels per em (canvas units) of untagged text.
    int m_FontSize = 36;
    /// Where the lines sit in the rectangle.
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    /// Breaks lines to fit the rectangle's width when true; otherwise lines overflow it.
    bool m_Wrap = true;
    /// Multiplies the distance between lines.
    float m_LineSpacing = 1;
    /// Bold and italic for the whole label (tags can add them to parts only).
    bool m_Bold = false;
    bool m_Italic = false;

    /// Longest text drawn, in bytes; the rest of a longer one is cut off with a warning, so a damaged
    /// or runaway string cannot stall the first draw.
    static constexpr std::size_t kMaxTextBytes = 8192;

    /// The string shown, tags included.
    const std::string& GetText() const { return m_Text; }
    /// Replaces the string shown.
    void SetText(std::string text);

    /// Width of the widest line with no wrapping (only "\n" breaks lines).
    float PreferredWidth() const;
    /// Height of all lines at the rectangle's current width (unwrapped when m_Wrap is off).
    float PreferredHeight() const;
    /// The layout the next Draw shows, laid out again first when the text, its style, the language,
    /// the fonts or the rectangle's size changed.
    const TextLayout& CurrentLayout();

    /// Adds one textured quad per run (and one per underline or strike line) through the rectangle's
    /// transform, tinted by the label colour times the run colour.
    void Draw(DrawList& list) override;

private:
    struct Quad {
        std::shared_ptr<Texture> texture;  // null: an underline or strike line
        Rect rect;                         // from the rectangle's top-left corner, y down
        Color color;
        bool colored = false;
    };
    // Parses the text again when it or its base style changed since the last look.
    void SyncSource() const;
    TextLayoutOptions Options(Vec2 size, bool wrap) const;
    // The layout for a rectangle of this size, rebuilt when anything it depends on changed.
    const TextLayout& Refresh(Vec2 size);
    void Rebuild(Vec2 size);

    // What the spans were parsed from.
    mutable std::string m_sourceText;
    mutable bool m_sourceRich = true, m_sourceBold = false, m_sourceItalic = false;
    mutable int m_sourceSize = -1;
    mutable std::uint64_t m_sourceGeneration = 0;
    mutable std::uint64_t m_sourceVersion = 0;  // bumped with each parse
    mutable std::vector<RichSpan> m_spans;
    mutable bool m_cutReported = false;  // warned that the text is too long; again only after it fitted

    // The drawn layout and what it was made for.
    std::uint64_t m_builtVersion = 0;
    Vec2 m_builtSize{-1, -1};
    bool m_builtWrap = true;
    float m_builtSpacing = 1;
    TextAnchor m_builtAlignment = TextAnchor::UpperLeft;
    TextLayout m_layout;
    std::vector<Quad> m_quads;

    // Preferred sizes and what they were measured for.
    mutable std::uint64_t m_widthVersion = 0, m_heightVersion = 0;
    mutable float m_preferredWidth = 0, m_preferredHeight = 0;
    mutable float m_heightFor = -1, m_heightSpacing = 1;
    mutable bool m_heightWrap = true;
};

}  // namespace tr
