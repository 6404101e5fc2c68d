/*
 * Records quads and clips as one flat command list in drawing order and answers two questions from
 * it: whether two lists draw alike, and how much of a quad hides what lies under it. Clips are
 * intersected as they are pushed, and a clip command carries the resulting rectangle, so whoever
 * replays the list needs no stack. The questions look at texture state without making a waiting
 * texture decode.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace tr {

void DrawList::AddQuad(const std::shared_ptr<Texture>& texture, const Vec2 (&c)[4], Color color, Rect uv) {
    if (color.a <= 0.0f) return;
    DrawCommand& cmd = m_commands.emplace_back();
    cmd.texture = texture;
    // uv rect: (x, y) is the top-left in texture space (v down), so bottom-left uses y + h.
    cmd.vertices[0] = {c[0], {uv.x, uv.y + uv.h}, color};
    cmd.vertices[1] = {c[1], {uv.x, uv.y}, color};
    cmd.vertices[2] = {c[2], {uv.x + uv.w, uv.y}, color};
    cmd.vertices[3] = {c[3], {uv.x + uv.w, uv.y + uv.h}, color};
}

void DrawList::PushClip(Rect r) {
    // The top of the stack already holds the intersection of the clips under it, so one more
    // intersection is enough at any depth.
    if (!m_clips.empty()) r = r.Intersect(m_clips.back());
    m_clips.push_back(r);
    DrawCommand& cmd = m_commands.emplace_back();
    cmd.kind = DrawCommand::Kind::PushClip;
    cmd.clip = r;
    cmd.clipActive = true;
}

void DrawList::PopClip() {
    // A pop without a push adds no command.
    if (m_clips.empty()) return;
    m_clips.pop_back();
    DrawCommand& cmd = m_commands.emplace_back();
    cmd.kind = DrawCommand::Kind::PopClip;
    cmd.clipActive = !m_clips.empty();
    cmd.clip = cmd.clipActive ? m_clips.back() : Rect{};
}

std::size_t DrawList::QuadCount() const {
    std::size_t n = 0;
    for (auto& c : m_commands) n += c.kind == DrawCommand::Kind::Quad;
    return n;
}

}  // namespace tr

namespace tr {

bool DrawList::DrawsLike(const DrawList& other) const {
    // Textures compare by pointer here, so the same texture with new pixels still counts as equal;
    // the loop below catches that case.
    if (m_commands != other.m_commands) return false;
    for (const DrawCommand& cmd : m_commands)
        if (cmd.texture && (cmd.texture->Deferred() || !cmd.texture->Dirty().Empty())) return false;
    return true;
}

Rect OpaquePart(const DrawCommand& cmd) {
    using Kind = DrawCommand::Kind;
    if (cmd.kind != Kind::Quad) return {};
    const DrawVertex* v = cmd.vertices;
    for (int i = 0; i < 4; ++i)
        if (v[i].color.a < 1.0f) return {};
    // Positions and texture coordinates must both line up with the axes, because the mapping below
    // treats x and y separately. Mirrored quads pass, which is why the sizes use min and abs.
    const bool upright = v[0].position.x == v[1].position.x && v[2].position.x == v[3].position.x &&
                         v[1].position.y == v[2].position.y && v[0].position.y == v[3].position.y &&
                         v[0].uv.x == v[1].uv.x && v[2].uv.x == v[3].uv.x && v[1].uv.y == v[2].uv.y && v[0].uv.y == v[3].uv.y;
    if (!upright) return {};
    const Vec2 p0 = v[1].position, p1 = v[3].position;  // top-left and bottom-right corners
    Rect whole{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::abs(p1.x - p0.x), std::abs(p1.y - p0.y)};
    if (!cmd.texture) return whole;
    const int inset = cmd.texture->OpaqueInset();
    if (inset < 0) return {};
    if (inset == 0) return whole;
    // The opaque middle in texture space, one filter's reach further in, mapped onto the quad.
    const float kFilterReach = 2.0f;
    // Texture coordinates t0..t1 drawn at s0..s1; the part between lo and hi, on screen.
    auto span = [](float t0, float t1, float lo, float hi, float s0, float s1, float& out0, float& out1) {
        const float c0 = std::max(std::min(t0, t1), lo), c1 = std::min(std::max(t0, t1), hi);
        if (t0 == t1 || c0 >= c1) return false;
        // With an inset of 2 on a texture 100 wide, the margin is (2 + 2) / 100 = 0.04. A quad
        // drawn from 0 to 200 with the full texture then gives 8 to 192.
        const float a = s0 + (c0 - t0) / (t1 - t0) * (s1 - s0), b = s0 + (c1 - t0) / (t1 - t0) * (s1 - s0);
        out0 = std::min(a, b);
        out1 = std::max(a, b);
        return true;
    };
    const float w = static_cast<float>(cmd.texture->Width()), h = static_cast<float>(cmd.texture->Height());
    const float mu = (static_cast<float>(inset) + kFilterReach) / w, mv = (static_cast<float>(inset) + kFilterReach) / h;
    float x0, x1, y0, y1;
    if (!span(v[1].uv.x, v[3].uv.x, mu, 1 - mu, p0.x, p1.x, x0, x1) || !span(v[1].uv.y, v[3].uv.y, mv, 1 - mv, p0.y, p1.y, y0, y1))
        return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace tr
