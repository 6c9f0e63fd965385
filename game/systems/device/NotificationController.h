#pragma once

#include "engine/core/Component.h"

namespace ringfort {

/// Holds the keys of the local notifications the game could schedule. It schedules none: the
/// game sends no reminders, on a phone or on a desktop, so this controller does nothing else.
class NotificationController : public Component {
public:
    static constexpr const char* MIN1_NOTIFICATION_ID = "Min1NotificationId";
    static constexpr const char* DAY1_NOTIFICATION_ID = "Day1NotificationId";
    static constexpr const char* OFFLINE_NOTIFICATION_ID = "OfflineNotificationId";
    static constexpr const char* DAY7_NOTIFICATION_ID = "Day7NotificationId";
    static constexpr const char* DAY30_NOTIFICATION_ID = "Day30NotificationId";
};

}  // namespace ringfort
