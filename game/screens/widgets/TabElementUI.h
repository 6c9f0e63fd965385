#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

#include <utility>

namespace ringfort {

class ByteBrewController;
class Image;
class Node;
class RectTransform;
class Text;
class UserController;

/// One tab of the menu's tab bar: widens when chosen, and shows a lock instead of its picture
/// while its page is closed.
class TabElementUI : public Component {
public:
    /// Share of the bar the chosen tab takes, times the tab count.
    static constexpr float EXPANDED_SHARE = 1.15f;
    /// Seconds of the width animation.
    static constexpr float WIDTH_DURATION = 0.3f;
    /// Seconds of one half of the lock pulse.
    static constexpr float LOCK_PULSE_DURATION = 0.1f;
    /// Scale at the top of the lock pulse.
    static constexpr float LOCK_PULSE_SCALE = 1.2f;
    /// Best first-tier wave that opens the research tab.
    static constexpr int RESEARCH_UNLOCK_WAVE = 30;
    /// Runs after which the cards tab opens.
    static constexpr int CARDS_UNLOCK_RUNS = 1;

    /// The tab's title.
    Text* Title = nullptr;
    /// Shown while the tab is locked.
    Image* LockImage = nullptr;
    /// The tab's picture, shown while it is open.
    Image* TabImage = nullptr;
    /// The tab's rectangle in the bar (its anchors carry the width).
    RectTransform* Rect = nullptr;
    /// The tutorial's pointing hand over the tab, if any.
    Node* TutorialHand = nullptr;
    /// The tab's index, which is also its page's.
    int index = 0;
    /// Tabs in the bar.
    int TotalTabCount = 5;
    /// Whether the lock shows.
    bool IsLocked = false;

    /// Horizontal span (fractions of the bar) of a tab while another one is chosen.
    static std::pair<float, float> Span(int tab, int chosen, int count);

    void Awake() override;

    /// Animates the tab to its width for the chosen tab.
    void UpdateTab(int clickedIndex);
    /// Shows the lock and hides the picture when locked, the other way round when not.
    void SetLocked(bool locked);
    /// Pulses the lock twice, finishing a pulse still running first.
    void AnimateLockImage();
    /// Whether the tab's page may open now (its rule, only while the tutorial switch is on).
    bool IsTabUnlocked() const;
    /// Shows or hides the tutorial hand.
    void EnableTutorial(bool enabled);

    /// The width of the chosen tab (fraction of the bar).
    float ExpandedWidth() const { return _expandedWidth; }
    /// The width of every other tab at the last update.
    float NormalWidth() const { return _normalWidth; }
    /// Whether a lock pulse is running.
    bool IsLockAnimating() const { return _lockAnimation && _lockAnimation->IsActive(); }

private:
    void KillWidthTweens();

    UserController* _userController = nullptr;
    ByteBrewController* _byteBrewController = nullptr;
    float _expandedWidth = 0.0f;
    float _normalWidth = 0.0f;
    TweenPtr _lockAnimation;
    TweenPtr _minTween;
    TweenPtr _maxTween;
};

}  // namespace ringfort
