/*
 * Finds the nearest character, or those within a radius, from a uniform grid of square cells
 * instead of a scan of the whole list. Rebuild copies each living character's position, list place
 * and pointer and groups the copies by cell. The queries measure against those copied positions
 * but ask each target afresh whether it is dead, so positions stay as they were until the next
 * Rebuild, and the characters must outlive the snapshot. Nearest and NearestWithin share Search,
 * which walks outward in square rings, while AllWithin reads one block of cells.
 */
#include "game/systems/battle/CharacterGrid.h"

#include "game/systems/battle/Character.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ringfort {

namespace {

// Float rounding of a computed distance against the exact box bounds; far below any spacing
// that matters, so a margin this size only ever visits a few more cells.
constexpr float BOUND_MARGIN = 1e-3f;
constexpr float INF = std::numeric_limits<float>::infinity();

}  // namespace

float CharacterGrid::Distance(Vec2 a, Vec2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = 0.0f;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void CharacterGrid::Rebuild(const std::vector<Character*>& characters) {
    _entries.clear();
    Vec2 lo{INF, INF};
    Vec2 hi{-INF, -INF};
    std::vector<Entry>& live = _live;
    live.clear();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        Character* c = characters[i];
        if (!c || c->IsDead) continue;
        Vec2 p = c->Position();
        // The index counts null and dead slots too, so it stays the place in the caller's list and
        // can settle ties.
        live.push_back({p, static_cast<std::uint32_t>(i), c});
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // With a width of 0, CellX would clamp to an upper bound of -1, so the queries leave on empty
    // entries before they ask for a cell.
    if (live.empty()) {
        _width = _height = 0;
        _cellStart.assign(1, 0);
        return;
    }
    const float span = std::max(hi.x - lo.x, hi.y - lo.y);
    // Cells grow once the crowd is too wide for 48 of them: a span of 30 gives 30 / 48 = 0.625,
    // the 49 columns that follow are cut to 48, and CellX clamps the outermost character into
    // column 47.
    _cellSize = std::max(CELL_SIZE, span / MAX_CELLS_PER_AXIS);
    _min = lo;
    _width = std::min(MAX_CELLS_PER_AXIS, static_cast<int>((hi.x - lo.x) / _cellSize) + 1);
    _height = std::min(MAX_CELLS_PER_AXIS, static_cast<int>((hi.y - lo.y) / _cellSize) + 1);
    // Counting sort by cell keeps list order inside every cell.
    _cellStart.assign(static_cast<std::size_t>(_width * _height) + 1, 0);
    // Counts go in one slot late so the running sum turns them into starts: cells of 2, 0 and 3
    // entries are stored as 0, 2, 0, 3 and become 0, 2, 2, 5.
    for (const Entry& e : live)
        ++_cellStart[static_cast<std::size_t>(CellY(e.Position.y) * _width + CellX(e.Position.x)) + 1];
    for (std::size_t i = 1; i < _cellStart.size(); ++i) _cellStart[i] += _cellStart[i - 1];
    _entries.resize(live.size());
    // This copy of the starts advances as entries are placed, while _cellStart goes on marking
    // where each cell begins.
    std::vector<std::uint32_t>& fill = _fill;
    fill.assign(_cellStart.begin(), _cellStart.end() - 1);
    for (const Entry& e : live)
        _entries[fill[static_cast<std::size_t>(CellY(e.Position.y) * _width + CellX(e.Position.x))]++] = e;
}

int CharacterGrid::CellX(float x) const {
    return std::clamp(static_cast<int>(std::floor((x - _min.x) / _cellSize)), 0, _width - 1);
}

int CharacterGrid::CellY(float y) const {
    return std::clamp(static_cast<int>(std::floor((y - _min.y) / _cellSize)), 0, _height - 1);
}

float CharacterGrid::CellBoxDistance(Vec2 point, int cx, int cy) const {
    // Border cells also hold anything clamped into them, so they reach out without end.
    const float x0 = cx == 0 ? -INF : _min.x + cx * _cellSize;
    const float x1 = cx == _width - 1 ? INF : _min.x + (cx + 1) * _cellSize;
    const float y0 = cy == 0 ? -INF : _min.y + cy * _cellSize;
    const float y1 = cy == _height - 1 ? INF : _min.y + (cy + 1) * _cellSize;
    // Zero when the point lies within the box on this axis; for a box from 1.0 to 1.5, x = 0.7
    // gives 0.3.
    const float dx = point.x < x0 ? x0 - point.x : (point.x > x1 ? point.x - x1 : 0.0f);
    const float dy = point.y < y0 ? y0 - point.y : (point.y > y1 ? point.y - y1 : 0.0f);
    return std::sqrt(dx * dx + dy * dy);
}

template <class Accept>
Character* CharacterGrid::Search(Vec2 position, Accept&& accept, Vec2 discCentre, float discRadius) const {
    if (_entries.empty()) return nullptr;
    const int qx = CellX(position.x);
    const int qy = CellY(position.y);
    const int maxRing = std::max(_width, _height);
    float best = INF;
    std::uint32_t bestIndex = std::numeric_limits<std::uint32_t>::max();
    Character* found = nullptr;
    auto visit = [&](int cx, int cy) {
        if (cx < 0 || cy < 0 || cx >= _width || cy >= _height) return;
        // Strictly greater, so a cell that may hold an equally near entry with a lower index is
        // still read.
        if (CellBoxDistance(position, cx, cy) > best + BOUND_MARGIN) return;
        // This skips cells that lie wholly outside the disc; accept still makes the exact test. An
        // infinite radius turns the check off.
        if (discRadius < INF && CellBoxDistance(discCentre, cx, cy) > discRadius + BOUND_MARGIN) return;
        const std::size_t cell = static_cast<std::size_t>(cy * _width + cx);
        for (std::uint32_t i = _cellStart[cell]; i < _cellStart[cell + 1]; ++i) {
            const Entry& e = _entries[i];
            if (!accept(e)) continue;
            const float d = Distance(position, e.Position);
            if (d < best || (d == best && e.Index < bestIndex)) {
                best = d;
                bestIndex = e.Index;
                found = e.Target;
            }
        }
    };
    // Ring 0 cannot end the search, as a neighbouring cell may hold someone nearer. With cells of
    // 0.5 and a best of 0.3, 0 > 0.301 fails, ring 1 is read, and then 0.5 > 0.301 stops the loop.
    for (int r = 0; r <= maxRing; ++r) {
        if (r == 0) {
            visit(qx, qy);
        } else {
            for (int x = qx - r; x <= qx + r; ++x) {
                visit(x, qy - r);
                visit(x, qy + r);
            }
            // The corners were visited with the rows above, so the columns leave them out.
            for (int y = qy - r + 1; y <= qy + r - 1; ++y) {
                visit(qx - r, y);
                visit(qx + r, y);
            }
        }
        // Everything beyond ring r lies more than r cells from the query (per-cell bounds cover
        // a query clamped in from outside the grid).
        if (found && r * _cellSize > best + BOUND_MARGIN) break;
    }
    return found;
}

Character* CharacterGrid::Nearest(Vec2 position, const Character* exclude) const {
    return Search(
        position, [&](const Entry& e) { return e.Target != exclude && !e.Target->IsDead; }, {}, INF);
}

// Nearness is measured from position but membership from centre, and the two points may lie far
// apart.
Character* CharacterGrid::NearestWithin(Vec2 position, Vec2 centre, float radius) const {
    return Search(
        position, [&](const Entry& e) { return !e.Target->IsDead && Distance(centre, e.Position) < radius; }, centre,
        radius);
}

void CharacterGrid::AllWithin(Vec2 centre, float radius, std::vector<Character*>& out) const {
    out.clear();
    if (_entries.empty()) return;
    const float reach = radius + BOUND_MARGIN;
    // Clamping keeps the block inside the grid even for a disc beyond its edge; the exact distance
    // test then drops whatever the square block takes in too much.
    const int x0 = CellX(centre.x - reach), x1 = CellX(centre.x + reach);
    const int y0 = CellY(centre.y - reach), y1 = CellY(centre.y + reach);
    std::vector<const Entry*> hits;
    for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx) {
            const std::size_t cell = static_cast<std::size_t>(cy * _width + cx);
            for (std::uint32_t i = _cellStart[cell]; i < _cellStart[cell + 1]; ++i) {
                const Entry& e = _entries[i];
                if (!e.Target->IsDead && Distance(centre, e.Position) < radius) hits.push_back(&e);
            }
        }
    // Hits arrive cell by cell, so they are sorted back into list order.
    std::sort(hits.begin(), hits.end(), [](const Entry* a, const Entry* b) { return a->Index < b->Index; });
    for (const Entry* e : hits) out.push_back(e->Target);
}

}  // namespace ringfort
