#pragma once

#include "game/screens/widgets/Popup.h"

namespace ringfort {

class ChartUI;
struct GameContext;
class GameResources;
class Node;
class RectTransform;
class RunHistory;
class SessionController;
class Text;
class User;
class UserController;

/// The player's statistics: total play time, runs played and the best wave of each tier, a chart
/// of the crowns each kept run earned, and the kept runs themselves, newest first, in a list
/// that scrolls.
class StatisticsPopup : public Popup {
public:
    static constexpr const char* TEMPLATE_NAME = "StatisticsPopup";
    static constexpr const char* EMPTY_TEXT = "No runs yet. Your finished runs will show here.";

    Text* TotalPlayTimeText = nullptr;
    Text* RunsPlayedText = nullptr;
    Text* BestWavesText = nullptr;
    Text* EmptyText = nullptr;
    /// The title and chart of crowns per run.
    Node* ChartBlock = nullptr;
    ChartUI* CrownChart = nullptr;
    /// The heading over the list of runs.
    Node* RunsHeading = nullptr;
    /// The scrolling column that holds everything above and the runs' rows.
    RectTransform* Content = nullptr;

    /// Builds the popup into a template root, working with the context's controllers.
    static void BuildTemplate(Node& root, const GameContext& context);

    /// Fills the page from the profile.
    void Init(std::function<void()> onComplete) override;

    void Awake() override;

private:
    void FillTotals(const User& user);
    void FillChart(const RunHistory& history);
    void AddRunRows(const RunHistory& history);

    UserController* _userController = nullptr;
    SessionController* _sessionController = nullptr;
    const GameResources* _gameResources = nullptr;
};

}  // namespace ringfort
