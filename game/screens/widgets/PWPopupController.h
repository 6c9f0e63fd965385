#pragma once

#include "engine/core/Subscription.h"
#include "game/screens/widgets/PopupController.h"
#include "game/systems/registry/PopupRequests.h"

#include <concepts>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ringfort {

class CloudSaveFoundPopup;
class EventJoinPopup;
class TournamentPopup;
class TutorialRewardPopup;
class WarningUI;
enum class EventTypeEnum;

/// True for a popup class whose definition the caller sees (so its fields can be written).
template <class T>
concept VisiblePopup = requires {
    sizeof(T);
}
&&std::derived_from<T, Popup>;

/// The game's popup controller: one template per popup kind, registered under the popup class's
/// name ("EndGamePopup", "ResumePopup", "WorkshopInformationPopup", ...), plus the toast.
///
/// A screen that owns a popup registers its template (SetTemplate(name, factory)) before opening
/// it; the controller registers the templates of the framework's own popups when it is created.
/// The show operations that write a field take the popup's class as a defaulted template
/// argument, so they are callable where that popup's header is included.
class PWPopupController : public PopupController, public PopupRequests {
public:
    /// Name of the toast template.
    static constexpr const char* WARNING_TEMPLATE = "WarningUI";

    /// Makes the controller on a child "PopupController" of registry, with its own popup canvas
    /// (kept across scene loads with the registry), backdrop and built-in templates.
    static PWPopupController& Create(Node& registry);

    /// The end-of-run popup (end of a run, and the battle screen's early end).
    void ShowEndGamePopup(std::function<void()> onComplete = {}) override;
    /// Closes the popup showing now (the framework's own close, seen from the live systems).
    void CloseActivePopup(bool closeDark, std::function<void()> onComplete = {}) override {
        PopupController::CloseActivePopup(closeDark, std::move(onComplete));
    }
    /// The resume offer for a saved run.
    void ShowResumePopup(std::function<void()> onComplete = {});
    /// The crown multiplier offer.
    void ShowCrownMultiplierPopup(std::function<void()> onComplete = {});
    /// The offer popup.
    void ShowOfferPopup(std::function<void()> onComplete = {});
    /// The tournament join popup.
    void ShowTournamentJoinPopup(std::function<void()> onComplete = {});
    /// The tournament popup with the template's own IsJoinEnabled.
    void ShowTournamentPopup(std::function<void()> onComplete = {});

    /// The live event entry popup (writes EventType).
    template <class P = EventJoinPopup>
    requires VisiblePopup<P>
    void ShowEventJoinPopup(EventTypeEnum eventType, std::function<void()> onComplete = {}) {
        ShowPopup<P>(
            "EventJoinPopup", [eventType](P& p) { p.EventType = eventType; }, std::move(onComplete));
    }
    /// The tournament popup (writes IsJoinEnabled).
    template <class P = TournamentPopup>
    requires VisiblePopup<P>
    void ShowTournamentPopup(bool isJoinEnabled, std::function<void()> onComplete = {}) {
        ShowPopup<P>(
            "TournamentPopup", [isJoinEnabled](P& p) { p.IsJoinEnabled = isJoinEnabled; }, std::move(onComplete));
    }
    /// The cloud save conflict popup (writes a copy of SyncResponseDTO: the popup may open only
    /// after the one showing now has closed, when the caller's answer is gone).
    template <class P = CloudSaveFoundPopup, class D>
    requires VisiblePopup<P>
    void ShowCloudSaveFoundPopup(const D& syncResponseDTO, std::function<void()> onComplete = {}) {
        ShowPopup<P>(
            "CloudSaveFoundPopup", [syncResponseDTO](P& p) { p.SyncResponseDTO = syncResponseDTO; },
            std::move(onComplete));
    }
    /// The tutorial reward popup (writes TutorialType).
    template <class P = TutorialRewardPopup, class T>
    requires VisiblePopup<P>
    void ShowTutorialRewardPopup(T tutorialPopupType, std::function<void()> onComplete = {}) {
        ShowPopup<P>(
            "TutorialRewardPopup", [tutorialPopupType](P& p) { p.TutorialType = tutorialPopupType; },
            std::move(onComplete));
    }

    /// Shows a short toast beneath any popup; a toast still showing goes back to the pool first.
    void ShowWarning(const std::string& message);
    /// The toast showing now, or nullptr.
    WarningUI* CurrentWarning() const { return _warning; }

    /// Toasts waiting in the pool (returned ones, ready for reuse).
    std::size_t IdleWarningCount() const { return _idleWarnings.size(); }

    void Awake() override;

private:
    void RegisterBuiltInTemplates();
    WarningUI* TakeFromPool();
    void ReturnToPool(WarningUI& warning);

    WarningUI* _warning = nullptr;
    std::vector<WarningUI*> _idleWarnings;
    Subscription _darkClicked;
};

}  // namespace ringfort
