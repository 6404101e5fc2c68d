#include "engine/render/ChangedAreas.h"

#include <algorithm>
#include <limits>

namespace tr {
namespace {

using Kind = DrawCommand::Kind;

Rect Union(const Rect& a, const Rect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

float Area(const Rect& r) { return r.w * r.h; }

bool Overlap(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// A list's quads with the clip each is drawn under (the whole canvas when none is in force).
class ClipTrack {
public:
    explicit ClipTrack(Rect canvas) : m_canvas(canvas), m_clip(canvas) {}
    void See(const DrawCommand& cmd) {
        if (cmd.kind != Kind::Quad) m_clip = cmd.clipActive ? cmd.clip : m_canvas;
    }
    // What the quad can paint: its corners' bounds cut to its clip.
    Rect Bounds(const DrawCommand& cmd) const {
        float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
        for (const DrawVertex& v : cmd.vertices) {
            x0 = std::min(x0, v.position.x);
            y0 = std::min(y0, v.position.y);
            x1 = std::max(x1, v.position.x);
            y1 = std::max(y1, v.position.y);
        }
        return Rect{x0, y0, x1 - x0, y1 - y0}.Intersect(m_clip);
    }

private:
    Rect m_canvas, m_clip;
};

// `r` without the part inside `hole`: up to four pieces (full-width bands above and below,
// the sides between them).
void Subtract(const Rect& r, const Rect& hole, std::vector<Rect>& out) {
    const Rect in = r.Intersect(hole);
    if (in.w <= 0 || in.h <= 0) {
        out.push_back(r);
        return;
    }
    auto add = [&](float x, float y, float w, float h) {
        if (w > 0 && h > 0) out.push_back({x, y, w, h});
    };
    add(r.x, r.y, r.w, in.y - r.y);                                    // below
    add(r.x, in.y + in.h, r.w, r.y + r.h - (in.y + in.h));             // above
    add(r.x, in.y, in.x - r.x, in.h);                                  // left
    add(in.x + in.w, in.y, r.x + r.w - (in.x + in.w), in.h);           // right
}

bool PictureChanged(const DrawCommand& cmd) {
    return cmd.texture && (cmd.texture->Deferred() || !cmd.texture->Dirty().Empty());
}

// Folds overlapping rectangles together where one around both costs no more than the two,
// then the pairs whose union grows least until at most `most` are left. Rectangles left
// overlapping are drawn twice there, which shows the same.
void Merge(std::vector<Rect>& areas, int most) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < areas.size() && !merged; ++j)
                if (Overlap(areas[i], areas[j]) && Area(Union(areas[i], areas[j])) <= Area(areas[i]) + Area(areas[j])) {
                    areas[i] = Union(areas[i], areas[j]);
                    areas.erase(areas.begin() + static_cast<long>(j));
                    merged = true;
                }
    }
    while (areas.size() > static_cast<std::size_t>(std::max(1, most))) {
        std::size_t bi = 0, bj = 1;
        float best = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                float growth = Area(Union(areas[i], areas[j])) - Area(areas[i]) - Area(areas[j]);
                if (growth < best) best = growth, bi = i, bj = j;
            }
        areas[bi] = Union(areas[bi], areas[bj]);
        areas.erase(areas.begin() + static_cast<long>(bj));
        Merge(areas, static_cast<int>(areas.size()));  // the union may now overlap another
    }
}

}  // namespace

std::optional<std::vector<Rect>> ChangedAreas(const DrawList& before, const DrawList& now, Vec2 canvasSize,
                                              ChangedAreaLimits limits) {
    const Rect canvas{-canvasSize.x * 0.5f, -canvasSize.y * 0.5f, canvasSize.x, canvasSize.y};
    const std::vector<DrawCommand>& a = before.Commands();
    const std::vector<DrawCommand>& b = now.Commands();
    // Each changed rectangle remembers where it is drawn: in which list and at which place.
    struct Change {
        Rect r;
        bool inBefore;
        std::size_t at;
    };
    std::vector<Change> changes;
    auto add = [&](const Rect& r, bool inBefore, std::size_t at) {
        if (r.w > 0 && r.h > 0) changes.push_back({r, inBefore, at});
    };
    // Quads drawn alike in both frames that hide what is under them: a change under one of them
    // shows nowhere inside it.
    struct Cover {
        Rect r;
        std::size_t inBefore, inNow;
    };
    std::vector<Cover> covers;

    // Commands that stay the same at both ends line up; what lies between differs. Lists of the
    // same length line up one to one.
    std::size_t head = 0, tail = 0;
    if (a.size() == b.size()) {
        head = a.size();
    } else {
        while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
        while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
    }

    ClipTrack clipA(canvas), clipB(canvas);
    auto differs = [&](std::size_t i, std::size_t j) {  // a[i] against b[j], lined up
        const DrawCommand& x = a[i];
        const DrawCommand& y = b[j];
        if (x.kind != Kind::Quad || y.kind != Kind::Quad) return !(x == y);
        return !(x == y) || PictureChanged(y);
    };
    // Lined-up pairs (one to one, or both ends of lists of different lengths).
    auto pair = [&](std::size_t i, std::size_t j) -> bool {
        clipA.See(a[i]);
        clipB.See(b[j]);
        if (!differs(i, j)) {
            if (Rect hidden = OpaquePart(b[j]); Area(hidden) > 0) covers.push_back({hidden.Intersect(clipB.Bounds(b[j])), i, j});
            return true;
        }
        if (a[i].kind != Kind::Quad || b[j].kind != Kind::Quad) return false;  // a clip moved
        add(clipA.Bounds(a[i]), true, i);
        add(clipB.Bounds(b[j]), false, j);
        return true;
    };
    for (std::size_t i = 0; i < head; ++i)
        if (!pair(i, i)) return std::nullopt;
    // The middles of lists of different lengths: everything there was drawn or is to be drawn.
    ClipTrack midA = clipA, midB = clipB;
    for (std::size_t i = head; i < a.size() - tail; ++i) {
        if (a[i].kind != Kind::Quad) return std::nullopt;
        add(midA.Bounds(a[i]), true, i);
    }
    for (std::size_t j = head; j < b.size() - tail; ++j) {
        if (b[j].kind != Kind::Quad) return std::nullopt;
        add(midB.Bounds(b[j]), false, j);
    }
    for (std::size_t k = tail; k > 0; --k) {
        std::size_t i = a.size() - k, j = b.size() - k;
        clipA.See(a[i]);
        clipB.See(b[j]);
        if (b[j].kind != Kind::Quad) continue;
        if (PictureChanged(b[j]))
            add(clipB.Bounds(b[j]), false, j);
        else if (Rect hidden = OpaquePart(b[j]); Area(hidden) > 0)
            covers.push_back({hidden.Intersect(clipB.Bounds(b[j])), i, j});
    }

    // What is left of each change once the covers drawn over it are cut away.
    std::vector<Rect> areas, pieces;
    for (const Change& change : changes) {
        std::vector<Rect> left{change.r};
        for (const Cover& cover : covers) {
            if ((change.inBefore ? cover.inBefore : cover.inNow) <= change.at) continue;
            pieces.clear();
            for (const Rect& r : left) Subtract(r, cover.r, pieces);
            left.swap(pieces);
            if (left.empty() || left.size() > 16) break;  // enough pieces: the rest is drawn
        }
        areas.insert(areas.end(), left.begin(), left.end());
    }

    // Many changes at once: one rectangle around them all, rather than merging them pair by pair.
    constexpr std::size_t kManyAreas = 32;
    if (areas.size() > kManyAreas) {
        Rect all = areas.front();
        for (const Rect& r : areas) all = Union(all, r);
        areas.assign(1, all);
    }
    Merge(areas, limits.maxAreas);
    float covered = 0;
    for (const Rect& r : areas) covered += Area(r.Intersect(canvas));
    if (covered > limits.maxCoverage * Area(canvas)) return std::nullopt;
    for (Rect& r : areas) r = r.Intersect(canvas);
    std::erase_if(areas, [](const Rect& r) { return r.w <= 0 || r.h <= 0; });
    return areas;
}

}  // namespace tr
