/*
 * Passes each request to one back end, which is made on the first request and kept until the run
 * state is reset. That back end calls a Java class by method name, and cancels a key before
 * scheduling it again.
 */
#include "session/platform/notification_manager.h"

#include <memory>

#include "host/core/log.h"
#include "host/core/run_state.h"
#include "host/services/services.h"

namespace marivole {
namespace {

/// The back end, made on first use.
std::unique_ptr<NotificationPluginInterface> _interface;
// Once this has run, the next request makes a new back end, which looks the Java class up again.
const RunState::Resetter kReset([] { _interface.reset(); });

NotificationPluginInterface& BackEnd() {
    if (!_interface) {
        _interface = std::make_unique<NotificationPluginAndroid>();
        Log::Info("[NotificationManager] init plugin interface: NotificationPluginAndroid");
    }
    return *_interface;
}

}  // namespace

void NotificationManager::ScheduleLocalNotification(const std::string& key, const std::string& title,
                                                    const std::string& body, std::int64_t seconds) {
    BackEnd().ScheduleLocalNotification(key, title, body, seconds);
}

void NotificationManager::CancelLocalNotification(const std::string& key) {
    BackEnd().CancelLocalNotification(key);
}

// The class is looked up only here: after a failure the value stays empty for the life of the back
// end, and later requests still go through it.
NotificationPluginAndroid::NotificationPluginAndroid()
    : _notificationControllerClass(Services::Java().FindClass(AndroidControllerClassName)) {
    if (_notificationControllerClass.empty()) {
        // clang-format off
        Log::Error("NotificationPluginAndroid: failed to initialize Java class com.velmorstudio.velmorlib.LocalNotificationController");
        // clang-format on
    }
}

void NotificationPluginAndroid::ScheduleLocalNotification(const std::string& key, const std::string& title,
                                                          const std::string& body, std::int64_t seconds) {
    // This keeps one notification to a key. Placed after the schedule, it would withdraw the new
    // one.
    CancelLocalNotification(key);
    _notificationControllerClass.Call("ScheduleNotification", {key, title, body, seconds});
}

void NotificationPluginAndroid::CancelLocalNotification(const std::string& key) {
    _notificationControllerClass.Call("CancelNotification", {key});
}

}  // namespace marivole
