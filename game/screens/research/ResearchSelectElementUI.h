#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "game/rules/economy/GameUtilities.h"
#include "game/screens/menu/MenuPageSources.h"

#include <string>

namespace ringfort {

class Button;
class Node;
class ScrollView;
class Text;
struct ResearchData;

/// One research in a lab's research list: its name, the value it changes, the crown price and
/// duration of the next level, and the start button (held back while the research runs in any lab).
class ResearchSelectElementUI : public Component {
public:
    /// Raised with the research and the level it started from after a research was started.
    static inline thread_local Hook<const ResearchData&, int> ResearchStarted;

    /// Size of an entry in the reference canvas.
    static constexpr Vec2 SIZE{440.0f, 330.0f};
    /// Text of the marker shown while the research runs in a lab.
    static constexpr const char* ACTIVE_TEXT = "ACTIVE";

    /// Colour of a price the crowns do not cover.
    Color NotEnoughCrownColor = GameUtilities::RedTextColor;

    /// The research's name.
    Text* NameText = nullptr;
    /// The value now " > " the value after the research.
    Text* ValueChangeText = nullptr;
    /// The crown price of the next level.
    Text* CostText = nullptr;
    /// How long the next level takes.
    Text* DurationText = nullptr;
    /// Shown while the research runs in a lab.
    Node* ActiveMarker = nullptr;
    /// Starts the research in the list's lab.
    Button* StartButton = nullptr;

    /// Makes an entry under parent named name.
    static ResearchSelectElementUI& Build(Node& parent, const std::string& name);

    /// The data, profile, economy and server clock to use (unset ones keep theirs).
    void SetSources(const MenuPageSources& sources) { _sources = sources.Or(_sources); }
    /// The scroll view held still while the start button is touched; may be none.
    void SetScrollRect(ScrollView* scrollRect);
    /// Shows a research for lab slot (0-based), then refreshes.
    void SetData(int slot, const ResearchData& researchData);
    /// Re-reads the level, the price, whether the crowns cover it and whether the research runs.
    void Refresh();
    /// Starts the research in the lab when the crowns cover the price; false when nothing started.
    bool OnResearchButtonClicked();

    /// The research shown, or none before SetData.
    const ResearchData* Data() const { return _data; }
    /// The lab the research would start in.
    int Slot() const { return _slot; }

    void Awake() override;
    void OnDestroy() override;

private:
    int Level() const;

    MenuPageSources _sources;
    const ResearchData* _data = nullptr;
    int _slot = 0;
    Subscription _startClicked;
    Subscription _researchFinished;
    Subscription _crownChanged;
    Subscription _notationChanged;  // numbers are written again in the new notation
};

}  // namespace ringfort
