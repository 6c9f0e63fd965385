#pragma once

#include "engine/math/Vec2.h"

#include <cstdint>
#include <vector>

namespace ringfort {

class Character;

/// A bucket grid over a snapshot of a character list's positions. It answers the spawner's
/// nearest-character questions exactly as a scan of the list would: same distances, strict
/// comparisons, and among equally near candidates the earliest in the list.
class CharacterGrid {
public:
    /// The distance the queries use: Euclidean, single precision, z = 0.
    static float Distance(Vec2 a, Vec2 b);

    /// Takes the positions of the list's living characters as they are now.
    void Rebuild(const std::vector<Character*>& characters);
    /// Number of characters in the snapshot.
    std::size_t Size() const { return _entries.size(); }

    /// The nearest living character to position other than exclude, or nullptr.
    Character* Nearest(Vec2 position, const Character* exclude) const;
    /// The nearest living character to position among those closer than radius to centre (and,
    /// when nearCentreOnly is false, the centre is position itself).
    Character* NearestWithin(Vec2 position, Vec2 centre, float radius) const;
    /// Every living character closer than radius to centre, in list order.
    void AllWithin(Vec2 centre, float radius, std::vector<Character*>& out) const;

private:
    struct Entry {
        Vec2 Position;
        std::uint32_t Index;  // place in the list
        Character* Target;
    };

    int CellX(float x) const;
    int CellY(float y) const;
    float CellBoxDistance(Vec2 point, int cx, int cy) const;
    template <class Accept>
    Character* Search(Vec2 position, Accept&& accept, Vec2 discCentre, float discRadius) const;

    static constexpr int MAX_CELLS_PER_AXIS = 48;
    static constexpr float CELL_SIZE = 0.5f;

    std::vector<Entry> _entries;            // grouped by cell, list order inside a cell
    std::vector<std::uint32_t> _cellStart;  // size cells + 1
    std::vector<Entry> _live;               // reused by Rebuild
    std::vector<std::uint32_t> _fill;       // reused by Rebuild
    Vec2 _min{};
    float _cellSize = CELL_SIZE;
    int _width = 0;
    int _height = 0;
};

}  // namespace ringfort
