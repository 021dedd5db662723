#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/services/java_bridge.h"

namespace marivole {

/// Local notifications, shown by the device after a delay. One replaces any earlier one with the same key.
struct NotificationManager {
    static void ScheduleLocalNotification(const std::string& key, const std::string& title, const std::string& body,
                                          std::int64_t seconds);
    static void CancelLocalNotification(const std::string& key);
};

/// A back end of `NotificationManager`.
class NotificationPluginInterface {
public:
    virtual ~NotificationPluginInterface() = default;

    virtual void ScheduleLocalNotification(const std::string& key, const std::string& title, const std::string& body,
                                           std::int64_t seconds) = 0;
    virtual void CancelLocalNotification(const std::string& key) = 0;
};

/// Hands notifications to our Android library. Without the library it does nothing.
class NotificationPluginAndroid final : public NotificationPluginInterface {
public:
    static constexpr std::string_view AndroidControllerClassName =
        "com.velmorstudio.velmorlib.LocalNotificationController";

    NotificationPluginAndroid();

    void ScheduleLocalNotification(const std::string& key, const std::string& title, const std::string& body,
                                   std::int64_t seconds) override;
    void CancelLocalNotification(const std::string& key) override;

private:
    JavaValue _notificationControllerClass;
};

/// For devices without notifications.
class NotificationPluginDummy final : public NotificationPluginInterface {
public:
    void ScheduleLocalNotification(const std::string&, const std::string&, const std::string&, std::int64_t) override {}
    void CancelLocalNotification(const std::string&) override {}
};

}  // namespace marivole
