#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Subscription.h"
#include "game/rules/records/EventData.h"

#include <array>
#include <vector>

namespace ringfort {

class Button;
struct GameContext;
class Image;
class Node;
class PWPopupController;
class RectTransform;
class Text;
class TimeController;
class UserController;

/// The events page: one panel per event with its remaining time or the time until it opens,
/// progress, tier and entry fee, on the UTC calendar of server time.
class EventsPageUI : public Component {
public:
    static constexpr float ACTIVE_HEIGHT = 340.0f;
    static constexpr float NEXT_IN_HEIGHT = 187.0f;
    static constexpr double REFRESH_SECONDS = 60.0;
    static constexpr const char* WAITING_TEXT = "Waiting for the server time...";

    struct Panel {
        Node* Root = nullptr;
        RectTransform* Rect = nullptr;
        Node* ActiveLook = nullptr;
        Text* TitleText = nullptr;
        Text* RemainingText = nullptr;
        Text* NextInText = nullptr;
        Text* ProgressText = nullptr;
        Text* TierText = nullptr;
        Text* FeeText = nullptr;
        Button* EventButton = nullptr;
        const EventData* Data = nullptr;
        bool ActiveToday = false;
        bool NextIn = false;
    };

    /// Boss first, then dungeon.
    std::array<Panel, 2> Panels;
    bool IsAnyEventEnabled = false;

    static EventsPageUI& Build(Node& parent, const GameContext& context);

    /// The two event records, by type.
    void SetEvents(const std::vector<EventData>* events);
    void Init();
    void Update() override;
    void OnDestroy() override;

    void OnEventButtonClicked(EventTypeEnum eventType);
    /// Flags, new occurrences and panels; what the minute routine runs.
    void Refresh();
    bool IsReady() const { return _ready; }

private:
    void UpdateFlags(long long now);
    void UpdatePanel(Panel& panel, long long now);
    void UpdateTimes(Panel& panel, long long now);
    /// Puts the shown panels one under the other.
    void StackPanels();
    long long ServerNow() const;

    UserController* _userController = nullptr;
    TimeController* _timeController = nullptr;
    PWPopupController* _popupController = nullptr;
    bool _ready = false;
    WaitHandle _minute = 0;
    std::vector<Subscription> _clicks;
};

}  // namespace ringfort
