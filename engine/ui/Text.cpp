/*
 * Turns a label's string into cached quads and draws them. SyncSource parses the string into spans
 * and bumps m_sourceVersion; the preferred sizes and the built layout remember the version they
 * came from, so one bump makes them all stale. The public fields can be written directly, so the
 * measuring and drawing paths first compare them with saved copies and do not depend on setters.
 * Rebuild lays out the spans and fills m_quads, which Draw places in the world.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/FontService.h"

namespace tr {
namespace {

// Also true for an empty string. Only the space character counts as blank.
bool Blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// The first `limit` bytes of text or fewer, never ending inside a UTF-8 sequence.
std::string_view CutText(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    // Steps back while the first dropped byte is a continuation byte. With a limit of 8192 and a
    // three-byte character at 8191, text[8192] is one, so the cut moves to 8191. Three steps are
    // enough, since a sequence has no more continuation bytes than that.
    for (int back = 0; back < 3 && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80; ++back) --end;
    return text.substr(0, end);
}

}  // namespace

Text::Text() { m_RaycastTarget = false; }

// Only stores the string; parsing waits until a size, the layout or a draw is asked for.
void Text::SetText(std::string text) { m_Text = std::move(text); }

void Text::SyncSource() const {
    std::uint64_t generation = FontService::Generation();
    // Version 0 means never parsed, so the first call goes through even when the fields equal the
    // saved defaults.
    if (m_sourceVersion != 0 && m_sourceGeneration == generation && m_sourceSize == m_FontSize &&
        m_sourceRich == m_RichText && m_sourceBold == m_Bold && m_sourceItalic == m_Italic && m_sourceText == m_Text)
        return;
    m_sourceText = m_Text;
    m_sourceRich = m_RichText;
    m_sourceBold = m_Bold;
    m_sourceItalic = m_Italic;
    m_sourceSize = m_FontSize;
    // The parse itself does not use the fonts. The generation is compared so that a change there
    // bumps the version, and sizes measured before it are taken again.
    m_sourceGeneration = generation;
    ++m_sourceVersion;
    // The base colour stays white and m_Color is left out, so Draw can tint untagged runs by
    // multiplying, and a new label colour needs no new layout.
    RichStyle base;
    base.size = m_FontSize;
    base.bold = m_Bold;
    base.italic = m_Italic;
    std::string_view shown = CutText(m_Text, kMaxTextBytes);
    if (shown.size() < m_Text.size() && !m_cutReported)
        Log::Warning("Text on '" + Owner().Path() + "': text of " + std::to_string(m_Text.size()) +
                     " bytes cut to " + std::to_string(shown.size()));
    m_cutReported = shown.size() < m_Text.size();
    m_spans = ParseRichText(shown, m_RichText, base);
}

TextLayoutOptions Text::Options(Vec2 size, bool wrap) const {
    TextLayoutOptions o;
    o.size = size;
    o.wrap = wrap;
    o.lineSpacing = m_LineSpacing;
    o.alignment = m_Alignment;
    o.cjk = FontService::CurrentCjkFace();
    o.keepTogether = &FontService::KeepTogether();
    return o;
}

float Text::PreferredWidth() const {
    SyncSource();
    if (m_widthVersion != m_sourceVersion) {
        IFonts* fonts = FontService::Fonts();
        // An empty size and no wrapping keep the rectangle out of the result, so resizing the
        // label does not make it stale.
        m_preferredWidth = fonts ? LayoutText(m_spans, Options({}, false), *fonts).width : 0;
        m_widthVersion = m_sourceVersion;
    }
    return m_preferredWidth;
}

float Text::PreferredHeight() const {
    SyncSource();
    float width = Layout().Size().x;
    // The width is part of the key because a narrower rectangle can wrap the same text into more
    // lines.
    if (m_heightVersion != m_sourceVersion || m_heightFor != width || m_heightWrap != m_Wrap ||
        m_heightSpacing != m_LineSpacing) {
        IFonts* fonts = FontService::Fonts();
        m_preferredHeight = fonts ? LayoutText(m_spans, Options({width, 0}, m_Wrap), *fonts).height : 0;
        m_heightVersion = m_sourceVersion;
        m_heightFor = width;
        m_heightWrap = m_Wrap;
        m_heightSpacing = m_LineSpacing;
    }
    return m_preferredHeight;
}

// The reference is to m_layout, whose contents the next rebuild replaces.
const TextLayout& Text::CurrentLayout() { return Refresh(Layout().Size()); }

const TextLayout& Text::Refresh(Vec2 size) {
    SyncSource();
    if (m_builtVersion != m_sourceVersion || m_builtSize != size || m_builtWrap != m_Wrap ||
        m_builtSpacing != m_LineSpacing || m_builtAlignment != m_Alignment)
        Rebuild(size);
    return m_layout;
}

void Text::Rebuild(Vec2 size) {
    m_builtVersion = m_sourceVersion;
    m_builtSize = size;
    m_builtWrap = m_Wrap;
    m_builtSpacing = m_LineSpacing;
    m_builtAlignment = m_Alignment;
    // The old pictures stay held until the new ones are fetched, so runs that did not change are reused.
    std::vector<Quad> old = std::move(m_quads);
    // A moved-from vector has an unspecified content, so it is emptied before being filled again.
    m_quads.clear();
    IFonts* fonts = FontService::Fonts();
    m_layout = fonts ? LayoutText(m_spans, Options(size, m_Wrap), *fonts) : TextLayout{};
    for (const LaidRun& run : m_layout.runs) {
        if (!Blank(run.text))
            if (std::shared_ptr<Texture> t = FontService::RunTexture(run.text, run.font))
                m_quads.push_back({t, {run.x, run.y, float(t->Width()), float(t->Height())}, run.color, run.colored});
        // Blank runs get this far too: spaces have no picture, but an underline must still run
        // beneath them.
        if (run.width <= 0) continue;
        // Lines under and through the text, placed from the size like a regular face's.
        float em = float(run.font.size), thickness = std::max(1.0f, std::round(em / 16));
        float baseline = run.y + float(run.ascent);
        if (run.underline)
            m_quads.push_back({nullptr, {run.x, baseline + std::round(em / 10), float(run.width), thickness}, run.color, run.colored});
        if (run.strikethrough)
            m_quads.push_back({nullptr, {run.x, baseline - std::round(em * 0.3f), float(run.width), thickness}, run.color, run.colored});
    }
}

void Text::Draw(DrawList& list) {
    const RectTransform& layout = Layout();
    Rect r = layout.LocalRect();
    // Must come before m_quads is read, since it may rebuild them for the current size.
    Refresh({r.w, r.h});
    if (m_quads.empty()) return;
    Affine m = layout.LocalToWorld();
    float left = r.x, top = r.y + r.h;
    for (const Quad& q : m_quads) {
        // Flips from y down to the rectangle's y up: with the top at 50, a quad at y 10 and height
        // 20 spans 20 to 40.
        float x0 = left + q.rect.x, x1 = x0 + q.rect.w, y1 = top - q.rect.y, y0 = y1 - q.rect.h;
        Vec2 corners[4] = {m.Apply({x0, y0}), m.Apply({x0, y1}), m.Apply({x1, y1}), m.Apply({x1, y0})};
        // A tagged colour replaces the label's; the label's alpha still fades every run.
        Color c = q.colored ? q.color.WithAlpha(q.color.a * m_Color.a)
                            : Color{m_Color.r * q.color.r, m_Color.g * q.color.g, m_Color.b * q.color.b, m_Color.a * q.color.a};
        list.AddQuad(q.texture, corners, c);
    }
}

}  // namespace tr
