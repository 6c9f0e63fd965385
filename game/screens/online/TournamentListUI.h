#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "game/rules/online/TournamentStandings.h"

#include <string>

#include <vector>

namespace ringfort {

class Node;

/// A tournament list on a content node: one row per player, the promotion divider in place.
class TournamentListUI : public Component {
public:
    static constexpr float WIDTH = 800.0f;

    /// A scrolling list box of size at position (anchored at the top centre of parent).
    static TournamentListUI& Build(Node& parent, const std::string& name, Vec2 size, Vec2 position);

    /// Replaces every row by the given lines; the content node grows to hold them.
    void Fill(const std::vector<TournamentStandingLine>& lines);
    /// Rows now shown (players and divider).
    std::size_t RowCount() const { return _rows.size(); }

private:
    std::vector<Node*> _rows;
};

}  // namespace ringfort
