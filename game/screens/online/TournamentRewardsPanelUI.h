#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

#include <vector>

namespace ringfort {

class Button;
class Node;
class TournamentPrizeElementUI;

/// The prizes of each league: five league buttons over ten prize rows; the player's own row
/// can be highlighted in the player's league.
class TournamentRewardsPanelUI : public Component {
public:
    std::vector<Button*> LeagueButtons;
    std::vector<TournamentPrizeElementUI*> PrizeRows;

    /// A hidden panel filling parent, with its own close button.
    static TournamentRewardsPanelUI& Build(Node& parent);

    /// Shows the panel on the player's league; highlightRow (-1: none) is the player's prize row.
    void Open(int playerLeague, int highlightRow);
    void Close();
    void SelectLeague(int league);
    int SelectedLeague() const { return _selected; }

    void Awake() override;
    void OnDestroy() override { _clicks.clear(); }

private:
    int _playerLeague = 0;
    int _highlightRow = -1;
    int _selected = -1;
    std::vector<Subscription> _clicks;
};

}  // namespace ringfort
