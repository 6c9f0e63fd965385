#pragma once

#include <memory>
#include <string>

namespace ringfort {

class AnalyticsSender;
class ByteBrewController;
class UserController;
struct WorkshopUpgradeData;

/// Reports the workshop's purchases: "WorkshopUpgrade" for every level bought and
/// "CharacterObtained" when the level bought adds a unit.
class WorkshopAnalytics {
public:
    WorkshopAnalytics();
    ~WorkshopAnalytics();

    /// The profile read for the common parameters and the ByteBrew controller that sends the
    /// events when it has the workshop's send operations (default: the registry's).
    void SetControllers(UserController* userController, ByteBrewController* byteBrewController);
    /// Sends the events straight to this sender instead (tests, tools); null for the default.
    void SetSender(AnalyticsSender* sender) { _sender = sender; }

    /// Reports a bought permanent level: "WorkshopUpgrade", then "CharacterObtained" for the
    /// four unit quantity upgrades.
    void OnWorkshopUpgradeElementUpgraded(const WorkshopUpgradeData& data, int level);
    /// Whether an upgrade is one of the four unit quantity upgrades.
    static bool IsQuantityUpgrade(const WorkshopUpgradeData& data);

private:
    void SendWorkshopUpgradeEvent(const std::string& workshopUpgrade, int level);
    void SendCharacterObtainedEvent(const std::string& characterName, int count, int highestWave);
    AnalyticsSender* Sender();
    int HighestWave() const;

    UserController* _userController = nullptr;
    ByteBrewController* _byteBrewController = nullptr;
    AnalyticsSender* _sender = nullptr;
    std::unique_ptr<AnalyticsSender> _ownedSender;
};

}  // namespace ringfort
