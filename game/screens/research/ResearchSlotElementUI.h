#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/math/Vec2.h"
#include "game/rules/records/ResearchSlotData.h"
#include "game/screens/menu/MenuPageSources.h"

#include <string>

namespace ringfort {

class Button;
class Image;
class Node;
class RectTransform;
class ScrollView;
class Text;
struct ResearchData;

/// One research lab of the research page, shown by its status: locked (unlock with gems),
/// available (pick a research) or active (the running research, its time left on the server
/// clock, and finishing at once with gems).
class ResearchSlotElementUI : public Component {
public:
    /// Raised after a lab was unlocked.
    static inline thread_local Hook<> ResearchSlotUnlocked;
    /// Raised after a research completed, by time or with gems.
    static inline thread_local Hook<> ResearchFinished;

    /// Size of a lab in the reference canvas.
    static constexpr Vec2 SIZE{1040.0f, 250.0f};
    /// Seconds between two looks at the lab's status.
    static constexpr float STATUS_REFRESH_INTERVAL = 1.0f;
    /// Cost text of the first lab.
    static constexpr const char* FREE_TEXT = "FREE";

    /// "LAB n".
    Text* LabNameText = nullptr;
    /// Shown while locked.
    Node* LockedView = nullptr;
    /// Shown while available.
    Node* AvailableView = nullptr;
    /// Shown while a research runs.
    Node* ActiveView = nullptr;
    /// "Unlock Lab n".
    Text* UnlockText = nullptr;
    /// "FREE" or the gem price of the unlock.
    Text* UnlockCostText = nullptr;
    /// "Slot n".
    Text* SlotText = nullptr;
    /// The running research's name and the level it started from.
    Text* ResearchNameText = nullptr;
    /// The value now " > " the value after the research.
    Text* ValueChangeText = nullptr;
    /// Time left of the running research.
    Text* RemainingTimeText = nullptr;
    /// The progress bar's fill; its width grows to ProgressFillWidth.
    RectTransform* ProgressFill = nullptr;
    /// Width of the fill when the research is done.
    float ProgressFillWidth = 0.0f;
    /// "FINISH" and the gem price of finishing now.
    Text* FinishCostText = nullptr;
    /// The whole lab: unlocks a locked lab, opens the research list of any other.
    Button* ResearchButton = nullptr;
    /// Finishes the running research at once.
    Button* FinishButton = nullptr;

    /// Makes a lab under parent named name.
    static ResearchSlotElementUI& Build(Node& parent, const std::string& name);

    /// The data, profile, economy, popups and server clock to use (unset ones keep theirs).
    void SetSources(const MenuPageSources& sources) { _sources = sources.Or(_sources); }
    /// The scroll view held still while the lab is touched; may be none.
    void SetScrollRect(ScrollView* scrollRect);
    /// Shows lab slotIndex (0-based), then refreshes its status.
    void SetData(int slotIndex);
    /// Re-reads the lab's status from the profile and the server clock, completing a research
    /// whose time has come, and shows the matching view.
    void RefreshStatus();
    /// The lab's button: unlocks a locked lab when the gems cover it, else opens the research list.
    void OnResearchButtonClicked();
    /// Finishes the running research at once when the gems cover the price shown.
    void OnResearchFinishButtonClicked();

    /// The status shown.
    ResearchStatus Status() const { return _status; }
    /// The lab shown.
    int SlotIndex() const { return _slotIndex; }
    /// Gems to finish the running research now; 0 when none runs or the time is unknown.
    int FinishCost();

    void Awake() override;
    /// Keeps the active view's time, bar and price current and looks at the status every second.
    void Update() override;
    void OnDestroy() override;

private:
    void BindButtons();
    void ShowView();
    void ShowLockedView();
    void ShowActiveTexts();
    void ShowActiveProgress(int serverTime);
    void Unlock();
    ResearchSlotData* Slot();
    const ResearchData* RunningData();
    int RunningDuration();

    MenuPageSources _sources;
    int _slotIndex = 0;
    ResearchStatus _status = ResearchStatus::Locked;
    float _sinceStatusRefresh = 0.0f;
    Subscription _researchClicked;
    Subscription _finishClicked;
    Subscription _researchStarted;
};

}  // namespace ringfort
