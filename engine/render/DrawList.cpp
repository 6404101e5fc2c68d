#include "engine/render/DrawList.h"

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
    if (!m_clips.empty()) r = r.Intersect(m_clips.back());
    m_clips.push_back(r);
    DrawCommand& cmd = m_commands.emplace_back();
    cmd.kind = DrawCommand::Kind::PushClip;
    cmd.clip = r;
    cmd.clipActive = true;
}

void DrawList::PopClip() {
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
    if (m_commands != other.m_commands) return false;
    for (const DrawCommand& cmd : m_commands)
        if (cmd.texture && (cmd.texture->Deferred() || !cmd.texture->Dirty().Empty())) return false;
    return true;
}

}  // namespace tr
