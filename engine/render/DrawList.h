#pragma once
// What the scene produces each frame for the renderer: textured, coloured quads in canvas space
// (y up, origin at the canvas centre) and clip rectangles, in drawing order.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace tr {

struct DrawVertex {
    Vec2 position;  // canvas units
    Vec2 uv;        // 0..1, v = 0 at the top row of the texture
    Color color;
    bool operator==(const DrawVertex&) const = default;
};

struct DrawCommand {
    enum class Kind { Quad, PushClip, PopClip };
    Kind kind = Kind::Quad;
    std::shared_ptr<Texture> texture;  // null: a plain coloured quad
    DrawVertex vertices[4];            // bottom-left, top-left, top-right, bottom-right
    Rect clip;                         // canvas units: the clip in force after this command
    bool clipActive = false;           // false after the last PopClip: nothing is clipped
    bool operator==(const DrawCommand&) const = default;
};

/// The part of a quad that paints every pixel it covers with opaque colour, so nothing drawn
/// under it shows there: all of an upright quad of plain colour or of an opaque picture, the
/// opaque middle of a picture with soft or rounded edges (see Texture::OpaqueInset), at full
/// alpha. Canvas units, before any clip; empty when there is none (a turned or see-through quad).
Rect OpaquePart(const DrawCommand& cmd);

class DrawList {
public:
    void Clear() { m_commands.clear(); m_clipDepth = 0; }
    /// A quad through four canvas-space corners (bottom-left, top-left, top-right, bottom-right).
    void AddQuad(const std::shared_ptr<Texture>& texture, const Vec2 (&corners)[4], Color color,
                 Rect uv = {0, 0, 1, 1});
    /// Clips what follows to the rectangle (intersected with the current clip) until PopClip.
    void PushClip(Rect canvasRect);
    void PopClip();
    const std::vector<DrawCommand>& Commands() const { return m_commands; }
    std::size_t QuadCount() const;
    /// True when drawing this list gives the same picture as drawing `other` did: the same
    /// commands, and no picture among them that changed or waits for its pixels.
    bool DrawsLike(const DrawList& other) const;

private:
    std::vector<DrawCommand> m_commands;
    std::vector<Rect> m_clips;
    int m_clipDepth = 0;
};

}  // namespace tr
