#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Subscription.h"
#include "game/screens/menu/MenuPageSources.h"

#include <vector>

namespace ringfort {

class Button;
class MenuSceneController;
class Node;
class RectTransform;
class ResearchSlotElementUI;
class ScrollView;
struct ResearchData;

/// The menu's research page: the player's labs and, for sale, the next one; while the server
/// time is unknown a no-connection panel stands in for them and the page keeps looking again.
class ResearchPageUI : public Component {
public:
    /// Labs a player can own.
    static constexpr int MAX_LAB_COUNT = 5;
    /// Seconds between two looks for the server time while it is unknown.
    static constexpr double RETRY_INTERVAL = 2.0;
    /// Name of the no-connection panel's node.
    static constexpr const char* NO_CONNECTION_NAME = "NoConnectionParent";

    /// Shown while the server time is unknown.
    Node* NoConnectionParent = nullptr;
    /// The scrolling list of labs.
    ScrollView* ScrollRect = nullptr;
    /// The labs' content area.
    RectTransform* Content = nullptr;
    /// Asks for the server time again.
    Button* RetryButton = nullptr;
    /// Opens the research information popup.
    Button* InformationButton = nullptr;

    /// Makes the page filling parent.
    static ResearchPageUI& Build(Node& parent, const MenuPageSources& sources);

    /// Takes the menu's economy and shows the labs, or the no-connection panel while the server
    /// time is unknown, looking again every RETRY_INTERVAL seconds until it is known.
    void Init(MenuSceneController& menuSceneController);
    /// Uses these in place of the ones it was built with; unset members keep theirs.
    void SetSources(const MenuPageSources& sources) { _sources = sources.Or(_sources); }
    /// Whether Init has run.
    bool IsInitialized() const { return _initialized; }
    /// Shows the no-connection panel and asks the time controller for the time (the retry button).
    void RetryConnection();
    /// Without the server time: shows the no-connection panel. Otherwise: hides it and makes
    /// the labs anew, every unlocked one and, while fewer than MAX_LAB_COUNT are, one to buy.
    void Rebuild();
    /// Opens the research information popup.
    void OnInformationButtonClicked();

    /// The labs shown, in order.
    const std::vector<ResearchSlotElementUI*>& Labs() const { return _labs; }
    /// Whether the page is still looking for the server time.
    bool IsRetrying() const;

    void Awake() override;
    /// Runs Init with the loaded menu when the menu has not done so yet.
    void Start() override;
    void OnDestroy() override;

private:
    void BindButtons();
    void ShowNoConnection(bool shown);
    void ClearLabs();
    void OnRetryTick();
    void OnResearchStarted(const ResearchData& data, int level);

    MenuPageSources _sources;
    bool _initialized = false;
    std::vector<ResearchSlotElementUI*> _labs;
    WaitHandle _retry = 0;
    Subscription _timeFetched;
    Subscription _slotUnlocked;
    Subscription _researchStarted;
    Subscription _retryClicked;
    Subscription _informationClicked;
};

}  // namespace ringfort
